// The help page, "orvane.html" in Japanese and "orvane_en.html" in English: one structure, the
// page's head, its tables (keypad, keys, every other key, the controller, turns, menus, the settings
// file) and its foot built here for both languages, with the running text of each language from
// tools/assets/help_prose_*.cpp.
#include <initializer_list>
#include <string>

#include "about/version_info.h"
#include "tools/assets/assets.h"
#include "tools/assets/help_prose.h"

namespace orvane::assets {
namespace {

// A text of the page in both languages. The button captions are the game's own, word for word, as
// its English translation has them.
struct Words {
  // The Japanese text, which Page picks for every language other than English.
  const char* ja;
  const char* en;
};

// Picks one side of each Words pair for the page being built; every table builder takes it by
// value and calls it on each text it prints.
struct Page {
  HelpLanguage language;
  // English selects en; every other HelpLanguage value selects ja.
  const char* operator()(const Words& w) const { return language == HelpLanguage::English ? w.en : w.ja; }
};

// One row of the turn table; plane, keypad and key read the same in both languages, so only
// caption and change are Words.
struct Turn {
  Words caption;
  // Two of x, y, z, w: the plane the turn rotates in. Each of the six planes appears in two
  // entries, one for each way round.
  const char* plane;
  const char* keypad;
  const char* key;
  Words change;
};

// Button captions and planes as on the game window, the keypad key and the default key of the main
// keyboard; the change names the view axes that swap.
constexpr Turn Turns[] = {
    {{"左(4)", "Left"}, "xy", "4", "A", {"前 ← もとの左、左 ← もとの後ろ", "ahead ← old left, left ← old back"}},
    {{"右(6)", "Right"}, "xy", "6", "D", {"前 ← もとの右、左 ← もとの前", "ahead ← old right, left ← old ahead"}},
    {{"上(8)", "Up"}, "xz", "8", "R", {"前 ← もとの上、上 ← もとの後ろ", "ahead ← old up, up ← old back"}},
    {{"下(2)", "Down"}, "xz", "2", "F", {"前 ← もとの下、上 ← もとの前", "ahead ← old down, up ← old ahead"}},
    {{"奥未(S5)", "Ana"},
     "xw",
     "Shift+5",
     "Shift+W",
     {"前 ← もとの第4方向、第4方向 ← もとの後ろ", "ahead ← old ana, ana ← old back"}},
    {{"奥過(S0)", "Kata"},
     "xw",
     "Shift+0",
     "Shift+S",
     {"前 ← もとの第4方向の逆、第4方向 ← もとの前", "ahead ← old kata, ana ← old ahead"}},
    {{"左振(7)", "Roll ◀"}, "yz", "7", "Q", {"左 ← もとの上、上 ← もとの右", "left ← old up, up ← old right"}},
    {{"右振(9)", "Roll ▶"}, "yz", "9", "E", {"左 ← もとの下、上 ← もとの左", "left ← old down, up ← old left"}},
    {{"左未(S4)", "L→Ana"},
     "yw",
     "Shift+4",
     "Shift+A",
     {"左 ← もとの第4方向、第4方向 ← もとの右", "left ← old ana, ana ← old right"}},
    {{"右未(S6)", "R→Ana"},
     "yw",
     "Shift+6",
     "Shift+D",
     {"左 ← もとの第4方向の逆、第4方向 ← もとの左", "left ← old kata, ana ← old left"}},
    {{"上未(S8)", "U→Ana"},
     "zw",
     "Shift+8",
     "Shift+R",
     {"上 ← もとの第4方向、第4方向 ← もとの下", "up ← old ana, ana ← old down"}},
    {{"下未(S2)", "D→Ana"},
     "zw",
     "Shift+2",
     "Shift+F",
     {"上 ← もとの第4方向の逆、第4方向 ← もとの上", "up ← old kata, ana ← old up"}},
};

// The moves by their short names, as the keypad picture and the key table give them: the panel's
// buttons in English, the buttons without their keys in Japanese.
constexpr Words Forward{"前進", "Forward"}, Back{"後退", "Back"}, Left{"左", "Left"}, Right{"右", "Right"};
constexpr Words Up{"上", "Up"}, Down{"下", "Down"}, RollLeft{"左振", "Roll ◀"}, RollRight{"右振", "Roll ▶"};
constexpr Words Ana{"奥未", "Ana"}, Kata{"奥過", "Kata"}, LeftAna{"左未", "L→Ana"}, RightAna{"右未", "R→Ana"};
// Nothing fills the keypad places that do no move (1, 3 and .), both alone and with a modifier.
constexpr Words UpAna{"上未", "U→Ana"}, DownAna{"下未", "D→Ana"}, Nothing{"―", "―"};

// The controller: a control, what it does and the default key that does the same.
struct PadRow {
  Words control;
  Words does;
  // The default keyboard key, printed as it stands in both languages.
  const char* key;
};

// PadTable prints these in this order, one table row each.
constexpr PadRow PadRows[] = {
    {{"十字キー・左スティック ← → ↑ ↓", "D-pad or left stick ← → ↑ ↓"},
     {"左・右・上・下", "Left, Right, Up, Down"},
     "A D R F"},
    {{"LT か RT を引いたまま ← → ↑ ↓", "LT or RT held, ← → ↑ ↓"},
     {"左未・右未・上未・下未", "L→Ana, R→Ana, U→Ana, D→Ana"},
     "Shift+A D R F"},
    {{"A", "A"}, {"前進", "Forward"}, "W"},
    {{"LT か RT を引いたまま A", "LT or RT held, A"}, {"奥未", "Ana"}, "Shift+W"},
    {{"B", "B"}, {"後退", "Back"}, "S"},
    {{"LT か RT を引いたまま B", "LT or RT held, B"}, {"奥過", "Kata"}, "Shift+S"},
    {{"LB / RB", "LB / RB"}, {"左振・右振", "Roll ◀, Roll ▶"}, "Q / E"},
    {{"Y", "Y"}, {"地図を開く", "Open the map"}, "Ctrl+M"},
    {{"X", "X"}, {"いまいる升に印をつける・消す", "Mark or unmark your cell"}, "M"},
    {{"Back", "Back"}, {"スタート地点に戻る", "Back to the start"}, "F5"},
    {{"Start", "Start"},
     {"ボックスで「はい」「OK」、クリアの表示を閉じる", "\"Yes\" or \"OK\" in a box; closes the clear panel"},
     "Enter"},
};

// One key of the keypad picture: digit, what it does alone, what it does with Shift, Ctrl or Alt.
struct Key {
  // Empty only for the place the wide 0 key covers; KeypadPicture skips that entry by testing its
  // first character.
  const char* digit;
  Words plain;
  // Shown in the .mod span under the plain word; for 7 and 9 it repeats the roll, since the rolls
  // are the same with a modifier.
  Words modified;
};

// Rows run top to bottom as on a keypad, three places each. The bottom row's middle place is the
// empty entry, so that row prints 0 across two columns and then the dot key.
constexpr Key Keypad[4][3] = {
    {{"7", RollLeft, RollLeft}, {"8", Up, UpAna}, {"9", RollRight, RollRight}},
    {{"4", Left, LeftAna}, {"5", Forward, Ana}, {"6", Right, RightAna}},
    {{"1", Nothing, Nothing}, {"2", Down, DownAna}, {"3", Nothing, Nothing}},
    {{"0", Back, Kata}, {"", {"", ""}, {"", ""}}, {".", Nothing, Nothing}},
};

// The main keyboard's keys: the keys, what they do alone and with Shift, the keypad key they stand for.
struct MainKey {
  Words keys;
  Words plain;
  Words shifted;
  // The keypad digit this key stands for, printed untranslated in the last column.
  const char* keypad;
};

// MainKeyTable prints one row for each entry, in this order.
constexpr MainKey MainKeys[] = {
    {{"W または ↑", "W or ↑"}, Forward, Ana, "5"},
    {{"S または ↓", "S or ↓"}, Back, Kata, "0"},
    {{"A または ←", "A or ←"}, Left, LeftAna, "4"},
    {{"D または →", "D or →"}, Right, RightAna, "6"},
    {{"R または Page Up", "R or Page Up"}, Up, UpAna, "8"},
    {{"F または Page Down", "F or Page Down"}, Down, DownAna, "2"},
    {{"Q", "Q"}, RollLeft, RollLeft, "7"},
    {{"E", "E"}, RollRight, RollRight, "9"},
};

// Every key besides the moves: the key, what it does, and whether 設定 → キー設定 can change it.
struct OtherKey {
  const char* key;
  Words does;
  // Shown as yes (できる) or as a dash in OtherKeyTable's third column.
  bool changeable;
};

constexpr OtherKey OtherKeys[] = {
    {"F5", {"スタート地点に戻る", "Back to the start"}, false},
    {"F6", {"同じ条件でもう一度(練習)", "New maze of the same kind (practice)"}, false},
    {"Ctrl+D", {"座標を見る(画面の下の帯の出し入れ)", "Show coordinates (the strip at the bottom)"}, false},
    {"Ctrl+M", {"地図を開く", "Open the map"}, true},
    {"M", {"いまいる升に印をつける・消す", "Mark or unmark your cell"}, true},
    {"Tab", {"地図の全体図と近くの図の切り替え", "Map: whole map or nearby"}, false},
    {"Ctrl++ / Ctrl+− / Ctrl+0",
     {"地図の拡大・縮小・元の大きさ(マウスのホイールでも)",
      "Map: zoom in, zoom out, normal size (the mouse wheel zooms too)"},
     false},
    {"F11", {"全画面表示の切り替え", "Full screen on or off"}, true},
    {"Esc",
     {"全画面表示をやめる、ランキング表とヘルプを閉じる、キー設定で待っているキーをやめる",
      "Leave full screen; close the best times and the help window; cancel a key in the key dialog"},
     false},
    {"Enter",
     {"タイトルで「塔に登る」、ボックスで「はい」「OK」", "\"Tower\" on the title; \"Yes\" or \"OK\" in a box"},
     false},
};

// What the settings file Orvane.ini holds: the entry, its values, what it keeps.
struct FileEntry {
  // Section and entry names of the settings file; FileTable wraps them in <code> and they read the
  // same in both languages.
  const char* entry;
  Words values;
  Words keeps;
};

constexpr FileEntry FileEntries[] = {
    {"[Orvane] Animation",
     {"-1(アニメーション無し)〜 6(64段階)、始めは 3", "-1 (no animation) to 6 (64 frames), 3 at first"},
     {"「設定」のアニメーション", "The animation chosen in \"Settings\""}},
    {"[Orvane] Music, Effects", {"1(入)、0(切)", "1 (on) or 0 (off)"}, {"音楽と効果音", "Music and sound effects"}},
    {"[Orvane] GoalHint",
     {"1(入)、0(切、始め)", "1 (on) or 0 (off, at first)"},
     {"地図のゴールの方向", "The goal direction in the map"}},
    {"[Orvane] Language",
     {"ja(日本語)、en(英語)", "ja (Japanese) or en (English)"},
     {"次に起動したときの言語", "The language from the next start"}},
    {"[Orvane] Time10 〜 Time33, Name10 〜 Name33",
     {"秒数と名前。数字は次元(1 = 2次元 〜 3 = 4次元)と難易度(0 = 初級 〜 3 = 特級)",
      "Seconds and a name; the digits are the dimension (1 = 2-D to 3 = 4-D) and the grade (0 = Easy to 3 = Expert)"},
     {"練習の最高記録", "The best times of practice"}},
    {"[Keys] Forward, Back, Left, Right, Up, Down, RollLeft, RollRight, Map, Mark, FullScreen",
     {"キーの名前(例: Forward=I、Map=Ctrl+M)", "A key's name (for example Forward=I, Map=Ctrl+M)"},
     {"「キー設定…」で変えたキー。使えない名前やほかと重なるキーは既定のキーになります",
      "The keys changed in \"Keys…\"; a name that is no key, or a key another entry has, reads as the default"}},
};

struct MenuRow {
  Words menu;
  Words items;
};

constexpr MenuRow Menus[] = {
    {{"迷路", "Maze"},
     {"リスタート →「スタート地点に戻る」(F5)・「同じ条件でもう一度」(F6)、作成(練習のみ)",
      "\"Restart\" → \"Back to the start\" (F5), \"New maze of the same kind\" (F6); \"New maze\" (practice only)"}},
    {{"その他", "View"},
     {"座標を見る(Ctrl+D)、ランキング表、地図(Ctrl+M)、印をつける・消す(M)",
      "\"Show coordinates\" (Ctrl+D), \"Best times\", \"Map\" (Ctrl+M), \"Mark / unmark cell\" (M)"}},
    {{"設定", "Settings"},
     {"アニメーション無し、1段階〜64段階(動きを何コマで描くか。始めは8段階。次回も引き継がれます)、音楽・効果音(それぞれ入り"
      "切り。次回も引き継がれます)、ゴールの方向(地図に表示。次回も引き継がれます)、キー設定…、言語(次の起動から)",
      "\"No animation\", \"1 frame per move\" to \"64 frames per move\" (how many pictures a move is drawn in; 8 at "
      "first), \"Music\" and \"Sound effects\" (each on or off), \"Show goal direction\" (in the map), \"Keys…\", "
      "\"Language\" (from the next start). The game remembers each of them for the next time."}},
    {{"ヘルプ", "Help"},
     {"ヘルプ(このページ。ブラウザーで開けないときはゲームの中のウィンドウに表示します)、バージョン情報",
      "\"Orvane Help\" (this page; where no browser can open it, the game shows it in a window of its own), \"About "
      "Orvane\""}},
};

// Builds one table row: each text goes between <cell> and </cell> as it stands, with no escaping,
// so callers can pass markup such as <code> and must write any literal < or & as entities
// themselves.
std::string Row(const char* cell, std::initializer_list<std::string> texts) {
  std::string html = "  <tr>";
  for (const std::string& t : texts) html += std::string("<") + cell + ">" + t + "</" + cell + ">";
  return html + "</tr>\n";
}

std::string KeypadPicture(Page in) {
  std::string html = "<table class=\"keypad\">\n";
  for (const auto& row : Keypad) {
    html += "  <tr>";
    for (const Key& k : row) {
      if (k.digit[0] == '\0') continue;  // the wide 0 key covers this place
      // Only the 0 key spans two columns, which keeps the bottom row as wide as the three-key rows
      // above it.
      const bool wide = k.digit[0] == '0';
      html += std::string("<td") + (wide ? " colspan=\"2\"" : "") + "><span class=\"digit\">" + k.digit +
              "</span><br>" + in(k.plain) + "<br><span class=\"mod\">" + in(k.modified) + "</span></td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

// A header row, then one row per MainKeys entry; the keypad column is the only one not passed
// through the language choice.
std::string MainKeyTable(Page in) {
  std::string html =
      "<table>\n" + Row("th", {in({"キー", "Key"}), in({"そのまま", "Alone"}), in({"Shift を押しながら", "With Shift"}),
                               in({"同じテンキー", "Keypad key"})});
  for (const MainKey& k : MainKeys) html += Row("td", {in(k.keys), in(k.plain), in(k.shifted), k.keypad});
  return html + "</table>\n";
}

// Five columns: caption, plane, keypad key, default key and the change of directions; only the
// caption and the change depend on the language.
std::string TurnTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"ボタン", "Button"}), in({"回す平面", "Plane"}),
                                              in({"テンキー", "Keypad"}), in({"キー(既定)", "Default key"}),
                                              in({"向きの変わり方(ほかの二つの方向はそのまま)",
                                                  "How the directions change (the other two stay as they are)"})});
  for (const Turn& t : Turns) html += Row("td", {in(t.caption), t.plane, t.keypad, t.key, in(t.change)});
  return html + "</table>\n";
}

std::string OtherKeyTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"キー", "Key"}), in({"働き", "What it does"}),
                                              in({"キー設定で変更", "Changeable in \"Keys…\""})});
  // A key that cannot be changed shows a dash, the same in both languages.
  for (const OtherKey& k : OtherKeys)
    html += Row("td", {k.key, in(k.does), k.changeable ? in({"できる", "yes"}) : in({"―", "―"})});
  return html + "</table>\n";
}

std::string PadTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"コントローラー", "Controller"}), in({"働き", "What it does"}),
                                              in({"同じキー(既定)", "Same as the key (default)"})});
  for (const PadRow& r : PadRows) html += Row("td", {in(r.control), in(r.does), r.key});
  return html + "</table>\n";
}

// Each entry name is wrapped in <code>; Row passes those tags through untouched.
std::string FileTable(Page in) {
  std::string html =
      "<table>\n" + Row("th", {in({"項目", "Entry"}), in({"値", "Values"}), in({"中身", "What it keeps"})});
  for (const FileEntry& e : FileEntries)
    html += Row("td", {std::string("<code>") + e.entry + "</code>", in(e.values), in(e.keeps)});
  return html + "</table>\n";
}

std::string MenuTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"メニュー", "Menu"}), in({"項目", "Items"})});
  for (const MenuRow& m : Menus) html += Row("td", {in(m.menu), in(m.items)});
  return html + "</table>\n";
}

// Head puts this inside <head>; the keypad, digit and mod classes serve KeypadPicture, and note
// serves the paragraphs of the prose that carry that class.
constexpr const char* Style = R"(<style>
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
)";

// Opens the page: doctype, the prose's lang attribute, a UTF-8 declaration for the non-ASCII text,
// the style, and the prose title both as <title> and as the first heading. The body stays open for
// HelpPageHtml to close.
std::string Head(const HelpProse& prose) {
  return std::string("<!DOCTYPE html>\n<html lang=\"") + prose.htmlLanguage +
         "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + prose.title + "</title>\n" + Style +
         "</head>\n<body>\n<h1>" + prose.title + "</h1>\n";
}

}  // namespace

const char* HelpPageFileName(HelpLanguage language) {
  // The English page gets its own name; every other language uses the plain name.
  return language == HelpLanguage::English ? "orvane_en.html" : "orvane.html";
}

std::string HelpPageHtml(HelpLanguage language) {
  const Page in{language};
  // The same choice as Page makes: anything but English gets the Japanese prose, so the tables and
  // the running text always share one language.
  const HelpProse& prose = language == HelpLanguage::English ? EnglishProse() : JapaneseProse();
  // Each prose part is followed by the table it leads into, in the order of HelpProse's field
  // comments: gamepad comes before PadTable and afterOtherKeys before TurnTable, so moving a table
  // here would set it under the wrong heading. The footer adds VersionText and closes body and
  // html.
  return Head(prose) + prose.beforeKeypad + KeypadPicture(in) + prose.afterKeypad + MainKeyTable(in) +
         prose.afterKeyTable + OtherKeyTable(in) + prose.gamepad + PadTable(in) + prose.afterOtherKeys + TurnTable(in) +
         prose.afterTurnTable + MenuTable(in) + prose.afterMenuTable + FileTable(in) + prose.afterFileTable +
         "<hr>\n<p>Orvane " + VersionText() + " — Pellion</p>\n</body>\n</html>\n";
}

}  // namespace orvane::assets
