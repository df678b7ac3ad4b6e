<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>orvane</name>
    <message>
        <source>You are the greatest!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたは99層におよぶ塔を登りきりました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100層目には約束された世界が広がっています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そこはまさに絵にも描けない美しき世界。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>しかしそこにはあまりにも平板な時間が待っているだけだった。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やがてあなたは更なる刺激を求めて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>また塔へと戻り挑戦を続ける．．．。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まさかクリアする人がいるとは!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是非メール下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このエンディングを見たあなたは</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すでに世界有数の4次元マニアです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぜひメールください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塔はこれから先も続きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>難易度はランダムになりますが。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>それでは無限の高みを目指して</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>永遠に登り続けてください｡ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「Orvane」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルまたはフォルダがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスの途中にフォルダではないものがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のドライブです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、循環しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>別のドライブへは移せません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この操作はできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音楽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>効果音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゴールの方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特級</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AboutWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Mail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報表示フォーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 9 Corvel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::AddressBox</name>
    <message>
        <source>アドレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メールの宛先は設定されていません。
下の件名をコピーしてお使いください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開くことのできるプログラムが見つかりませんでした。
下の文字をコピーしてお使いください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::GameWindow</name>
    <message>
        <source>左(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右(6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上(8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下(2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奥未(S5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奥過(S0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振(7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振(9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左未(S4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右未(S6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上未(S8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下未(S2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前進(5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後退(2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＋方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>を向いています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゴールは</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are great!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アニメーション無し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64段階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2次元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3次元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4次元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>迷路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リスタート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート地点に戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じ条件でもう一度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座標を見る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキング表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印をつける・消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音楽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>効果音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゴールの方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブランク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::HelpWindow</name>
    <message>
        <source>Orvane ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプのページが見つかりません。

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::MapWindow</name>
    <message>
        <source>白: 立ったマス&#x3000;灰: 見えた通路&#x3000;青: 見えた壁&#x3000;暗: まだ見ていない
橙: ゴール（塔では階段）&#x3000;黄: 現在地&#x3000;紫: 印（%1 キーかクリックでつける・消す）
向き: ▶ 矢印は断面の中の向き、● +z&#x3000;○ −z&#x3000;◆ +w&#x3000;◇ −w（横に軸を書く）
近くの図: 真ん中が現在地の断面、上下が z∓1、左右が w∓1（3 次元では左右が z∓1）。黄色の枠は向いている断面
ホイール・Ctrl++ / Ctrl+− / Ctrl+0: 拡大・縮小・元の大きさ&#x3000;Tab: 全体図と近くの図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近くの図 (Tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全体図 (Tab)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::ProgramFolders</name>
    <message>
        <source>保存用のフォルダ %1 を作れません。設定と進み具合は保存されません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::RankingWindow</name>
    <message>
        <source>ランキング表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２次元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３次元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>４次元</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::SurroundingsView</name>
    <message>
        <source>まわり</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TitleWindow</name>
    <message>
        <source>塔に登る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::Words</name>
    <message>
        <source>名前入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1次元迷路：難易度 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1次元迷路： 球</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1次元迷路： ブランク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5rodi：%1階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 軸 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 軸 %2方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この条件では迷路を作れません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この条件では図形を作れません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート地点が不正なため、1階からやり直します。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システムエラー %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 のファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかに起動している Orvane が使っています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定ファイル「%1」を読み込めませんでした（%2）。
このファイルは変更せず、設定と記録は保存しません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定ファイル「%1」は使えません（%2）。
このファイルは変更せず、設定と記録は保存しません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定ファイル「%1」が壊れていたため（%2）、「%3」という名前で残しました。
新しい設定ファイルで始めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新記録を保存できませんでした（%1）。
設定ファイル「%2」に書き込めるかどうかお確かめください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の設定を保存できませんでした（%2）。
設定ファイル「%3」に書き込めるかどうかお確かめください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」が壊れていたため、「%2」という名前で残しました。
1階から始めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」が壊れていましたが、別の名前で残せませんでした（%2）。
1階から始めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」を読み込めませんでした（%2）。
このファイルは変更せず、1階から始めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>進行状況を保存できなかったため、この階にとどまります。
塔の記録ファイル「%1」に保存できませんでした（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の階へ向かう階段がある。<byte value="xd"/><byte value="xd"/>登りますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これより上の階はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Time :   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新記録達成！！<byte value="xd"/>
お名前をどうぞ。<byte value="xd"/>
<byte value="xd"/>
新記録は  %1分  %2秒、旧記録は %3分 %4秒でした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>歩数 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>歩数 %1（最短 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;印 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;ゴール: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前 %1・右 %2・上 %3・第4軸 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第4軸 +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第4軸 −</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
