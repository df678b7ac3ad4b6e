// The help page "orvane.html": goal, the two ways to play, the keypad, the twelve turns, the read-outs.
#include <string>

#include "about/version_info.h"
#include "tools/assets/assets.h"

namespace orvane::assets {
namespace {

struct Turn {
  const char* caption;
  const char* plane;
  const char* change;
};

// Button captions and planes as on the game window; the change names the view axes that swap.
constexpr Turn Turns[] = {
    {"左(4)", "xy", "前 ← もとの左、左 ← もとの後ろ"},
    {"右(6)", "xy", "前 ← もとの右、左 ← もとの前"},
    {"上(8)", "xz", "前 ← もとの上、上 ← もとの後ろ"},
    {"下(2)", "xz", "前 ← もとの下、上 ← もとの前"},
    {"奥未(S5)", "xw", "前 ← もとの第4方向、第4方向 ← もとの後ろ"},
    {"奥過(S0)", "xw", "前 ← もとの第4方向の逆、第4方向 ← もとの前"},
    {"左振(7)", "yz", "左 ← もとの上、上 ← もとの右"},
    {"右振(9)", "yz", "左 ← もとの下、上 ← もとの左"},
    {"左未(S4)", "yw", "左 ← もとの第4方向、第4方向 ← もとの右"},
    {"右未(S6)", "yw", "左 ← もとの第4方向の逆、第4方向 ← もとの左"},
    {"上未(S8)", "zw", "上 ← もとの第4方向、第4方向 ← もとの下"},
    {"下未(S2)", "zw", "上 ← もとの第4方向の逆、第4方向 ← もとの上"},
};

// One key of the keypad picture: digit, what it does alone, what it does with Shift, Ctrl or Alt.
struct Key {
  const char* digit;
  const char* plain;
  const char* modified;
};

constexpr Key Keypad[4][3] = {
    {{"7", "左振", "左振"}, {"8", "上", "上未"}, {"9", "右振", "右振"}},
    {{"4", "左", "左未"}, {"5", "前進", "奥未"}, {"6", "右", "右未"}},
    {{"1", "―", "―"}, {"2", "下", "下未"}, {"3", "―", "―"}},
    {{"0", "後退", "奥過"}, {"", "", ""}, {".", "―", "―"}},
};

std::string KeypadPicture() {
  std::string html = "<table class=\"keypad\">\n";
  for (const auto& row : Keypad) {
    html += "  <tr>";
    for (int c = 0; c < 3; ++c) {
      const Key& k = row[c];
      if (k.digit[0] == '\0') continue;  // the wide 0 key covers this place
      const bool wide = k.digit[0] == '0';
      html += std::string("<td") + (wide ? " colspan=\"2\"" : "") + "><span class=\"digit\">" + k.digit +
              "</span><br>" + k.plain + "<br><span class=\"mod\">" + k.modified + "</span></td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

std::string TurnTable() {
  std::string html =
      "<table>\n  <tr><th>ボタン</th><th>回す平面</th><th>向きの変わり方(ほかの二つの方向はそのまま)</th></tr>\n";
  for (const Turn& t : Turns)
    html += std::string("  <tr><td>") + t.caption + "</td><td>" + t.plane + "</td><td>" + t.change + "</td></tr>\n";
  return html + "</table>\n";
}

constexpr const char* Head = R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>Orvane ヘルプ</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 1.5em auto; padding: 0 1em; line-height: 1.6; color: #1c1c28; }
h1 { border-bottom: 3px solid #2f8f46; }
h2 { margin-top: 1.8em; border-left: 6px solid #2f8f46; padding-left: 0.4em; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { border: 1px solid #9aa; padding: 0.25em 0.6em; }
th { background: #e6f0e8; }
table.keypad td { width: 5.5em; height: 4.2em; text-align: center; vertical-align: middle; background: #f4f4f8; }
.digit { font-size: 1.4em; font-weight: bold; }
.mod { color: #a0307a; font-size: 0.9em; }
.note { background: #fff8dc; border: 1px solid #e0d090; padding: 0.4em 0.8em; }
</style>
</head>
<body>
<h1>Orvane ヘルプ</h1>
<p>Orvane は、2次元・3次元・4次元の迷路を一人称視点で歩くゲームです。空間は x, y, z, w の四つの軸をもつ升目でできていて、あなたはその一つの升に立ち、八つの向き(各軸のプラスとマイナス)のどれかを向いています。画面には、前・左・上の三つの方向を含む3次元の切り口が描かれます。四つ目の方向(第4方向)は画面には見えず、文字と色の表示だけで分かります。</p>

<h2>ゲームの目的</h2>
<ul>
<li><b>練習</b>: 迷路のゴールにたどり着くことが目的です。ゴールに着くとかかった時間が表示され、次元と難易度ごとの最高記録を更新すると名前を入力してランキング表に載ります。</li>
<li><b>塔</b>: 各階の出口の階段を見つけて登り、どこまでも上の階を目指します。</li>
</ul>

<h2>二つのモード</h2>
<p>起動すると小さなタイトル画面が開きます。「塔に登る」(Enter キー)か「練習」を選んでください。タイトル画面を閉じるとゲームは終わります。</p>
<h3>練習</h3>
<ul>
<li>始めは4次元の何もない箱の中に立っています。自由に歩いて操作に慣れてください。</li>
<li>メニュー「迷路」→「作成」→「2次元」「3次元」「4次元」から、「初級」「中級」「上級」「特級」のどれかを選ぶと、新しい迷路が作られます。</li>
<li>同じ場所の「図形」からは、ゴールのない「ブランク」(空の箱)と「球」(箱の中に玉)を選べます。</li>
<li>スタート地点は座標 0,0,0,0 で、ゴールは一番奥の角(4次元なら 12,12,12,12)です。</li>
<li>ゴールに着くと音楽が止まり、クリア時間が表示されます。記録は次元と難易度の組ごとに残ります(メニュー「その他」→「ランキング表」)。</li>
</ul>
<h3>塔</h3>
<ul>
<li>塔の各階は4次元の迷路で、出口は階段です。階段に踏み込むと「登りますか？」と聞かれます。</li>
<li>登ると次の階は、いま登った階段の位置から、同じ向きのまま始まります。</li>
<li>登るたびに進み具合がファイル「tower」に保存され、次に「塔に登る」を選ぶとその階から続けられます。階の途中の進み具合は保存されません。</li>
<li>同じ階に同じ場所から入れば、迷路はいつも同じです。99階の階段を登るときには、ちょっとしたお楽しみがあります。</li>
</ul>

<h2>テンキーの操作</h2>
<p>ゲームはテンキー(Num Lock をオン)で遊びます。画面のボタンをクリックしても同じです。各キーの上の段は何も押さずに、<span class="mod">色の付いた下の段</span>は Shift・Ctrl・Alt のどれかを押しながら押したときの動きです。</p>
)";

constexpr const char* AfterKeypad =
    R"(<p class="note">画面の「後退(2)」ボタンの後退はテンキーの 0 です。テンキーの 2 は「下」を向きます。1 と 3 には何も割り当てられていません。メインキーボードの数字キーは使いません。</p>
<p>Num Lock がオフでもテンキーはそのまま使えます。矢印などが印刷されたキー(Insert、←、Clear など)は、同じキーに印刷された数字として働きます。</p>

<h2>テンキーのないキーボード(ノートパソコン)</h2>
<p>メインキーボードの文字キーと矢印キーでも遊べます。Shift を押しながら押すと、テンキーの Shift 付きと同じく第4方向への回転になります(Q と E は Shift を押しても同じロールです)。Ctrl や Alt を押しながらではゲームは動かず、メニューのショートカット(Ctrl+D など)に使われます。画面のボタンにマウスを重ねると、そのボタンのキーが表示されます。</p>
<table>
  <tr><th>キー</th><th>そのまま</th><th>Shift を押しながら</th><th>同じテンキー</th></tr>
  <tr><td>W または ↑</td><td>前進</td><td>奥未</td><td>5</td></tr>
  <tr><td>S または ↓</td><td>後退</td><td>奥過</td><td>0</td></tr>
  <tr><td>A または ←</td><td>左</td><td>左未</td><td>4</td></tr>
  <tr><td>D または →</td><td>右</td><td>右未</td><td>6</td></tr>
  <tr><td>R または Page Up</td><td>上</td><td>上未</td><td>8</td></tr>
  <tr><td>F または Page Down</td><td>下</td><td>下未</td><td>2</td></tr>
  <tr><td>Q</td><td>左振</td><td>左振</td><td>7</td></tr>
  <tr><td>E</td><td>右振</td><td>右振</td><td>9</td></tr>
</table>
<p>ほかのキー: F5 = スタート地点に戻る、F6 = 同じ条件でもう一度、Ctrl+D = 座標を見る、F11 = 全画面表示の切り替え(Esc でも元に戻ります)。ランキング表は Esc で閉じます。</p>

<h2>十二の回転</h2>
<p>回転は、あなたの四つの方向(前 = x、左 = y、上 = z、第4方向 = w)のうち二つが張る平面の中での4分の1回転です。平面は六つ、それぞれに二つの向きがあるので、全部で十二通りです。同じ平面の二つのボタンは互いに逆の回転で、同じボタンを4回押すと元の向きに戻ります。壁の前でも回転はいつでもできます。</p>
)";

constexpr const char* Tail = R"(
<h2>画面の表示</h2>
<h3>方向</h3>
<ul>
<li>一番上の行は、いま向いている向きです(例:「X 軸 +方向を向いています。」)。</li>
<li>その下に十字の形で、上・左・右・下がそれぞれどの軸のどちら向きかが表示されます(始めは上が Z 軸 +、左が Y 軸 +、右が Y 軸 -、下が Z 軸 -)。</li>
<li>下の二つの色付きの欄は、見えない第4方向のプラス側とマイナス側です。欄の色は、第4方向に一つ隣の升に何があるかを表します:黒なら通れる升、壁の色なら壁、壁の色を混ぜた色(練習では紫)ならゴールか階段です。</li>
</ul>
<h3>座標とゴール</h3>
<p>画面の下の帯に「現在地は」に続けて、いまいる升の座標がスタートを 0,0,0,0 として x,y,z,w の順に表示されます。その右の「ゴールは」の欄は、ゴールの座標(塔では階段の座標、図形では「ありません」)です。帯はメニュー「その他」→「座標を見る」(Ctrl+D)で出し入れできます。ウィンドウが狭いと「現在地は」は省かれます。</p>
<h3>地図</h3>
<p>メニュー「その他」→「地図」(Ctrl+M)で、ゲームのウィンドウの横に地図のウィンドウが開きます。地図はいまの迷路を向きの変わらない x,y,z,w の軸で描きます。2次元では 13×13 の升目が一枚(x が右、y が下)、3次元では z ごとの断面が横に13枚、4次元では断面が縦に z、横に w で 13×13 枚並びます。座標は画面の下の帯と同じく、スタートを 0 として数えます。</p>
<ul>
<li>白: 立ったことのある升。灰: そこから見えた通路。青: そこから見えた壁。暗い灰色: まだ見ていない所。</li>
<li>橙: ゴール(塔では階段)。場所は帯にも出ているので、いつも描かれます。</li>
<li>黄: いまいる升。中の印が向きです。矢印は断面の中の向き、● は z+、○ は z−、◆ は w+、◇ は w− を向いていることを表します。</li>
</ul>
<p>地図の下の「歩数 N（最短 M）」は、迷路を作ってから進んだ歩数(壁にぶつかったときと向きを変えたときは数えません)と、スタートからゴールまでのいちばん短い道のりの歩数です。ゴールや階段に着くと、次の迷路を作るまで歩数はそのまま残ります。スタート地点に戻っても(F5)、地図と歩数は消えません。地図は閉じても構いません。もう一度開くと、同じ場所に同じ大きさで開きます。</p>
<p><img src="map.png" alt="4次元の塔と地図" width="560"></p>
<h3>時間</h3>
<p>「Time」の下の時計は、いまの迷路(塔ではいまの階)を始めてからの時間を 分:秒 で表示します。</p>
<h3>メニュー</h3>
<table>  <tr><th>メニュー</th><th>項目</th></tr>  <tr><td>迷路</td><td>リスタート →「スタート地点に戻る」(F5)・「同じ条件でもう一度」(F6)、作成(練習のみ)</td></tr>  <tr><td>その他</td><td>座標を見る(Ctrl+D)、ランキング表、地図(Ctrl+M)</td></tr>  <tr><td>設定</td><td>アニメーション無し、1段階〜64段階(動きを何コマで描くか。始めは8段階。次回も引き継がれます)、音楽・効果音(それぞれ入り切り。次回も引き継がれます)</td></tr>  <tr><td>ヘルプ</td><td>ヘルプ(このページ。ブラウザーで開けないときはゲームの中のウィンドウに表示します)、バージョン情報</td></tr>
</table>
<p>壁にぶつかると「ドン」、一歩進むか向きを変えると「ザッ」と音がします。</p>
<hr>
<p>Orvane ")";

constexpr const char* End = R"( — Pellion</p>
</body>
</html>
)";

}  // namespace

std::string HelpPageHtml() {
  return std::string(Head) + KeypadPicture() + AfterKeypad + TurnTable() + Tail + VersionText() + End;
}

}  // namespace orvane::assets
