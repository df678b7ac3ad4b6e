// The help page, "orvane.html" in Japanese and "orvane_en.html" in English: one structure, the
// page's head, its tables (keypad, keys, turns, menus) and its foot built here for both languages,
// with the running text of each language from tools/assets/help_prose_*.cpp.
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
  const char* ja;
  const char* en;
};

struct Page {
  HelpLanguage language;
  const char* operator()(const Words& w) const { return language == HelpLanguage::English ? w.en : w.ja; }
};

struct Turn {
  Words caption;
  const char* plane;
  Words change;
};

// Button captions and planes as on the game window; the change names the view axes that swap.
constexpr Turn Turns[] = {
    {{"左(4)", "Left(4)"}, "xy", {"前 ← もとの左、左 ← もとの後ろ", "ahead ← old left, left ← old back"}},
    {{"右(6)", "Right(6)"}, "xy", {"前 ← もとの右、左 ← もとの前", "ahead ← old right, left ← old ahead"}},
    {{"上(8)", "Up(8)"}, "xz", {"前 ← もとの上、上 ← もとの後ろ", "ahead ← old up, up ← old back"}},
    {{"下(2)", "Down(2)"}, "xz", {"前 ← もとの下、上 ← もとの前", "ahead ← old down, up ← old ahead"}},
    {{"奥未(S5)", "ana(S5)"}, "xw", {"前 ← もとの第4方向、第4方向 ← もとの後ろ", "ahead ← old ana, ana ← old back"}},
    {{"奥過(S0)", "kata(S0)"},
     "xw",
     {"前 ← もとの第4方向の逆、第4方向 ← もとの前", "ahead ← old kata, ana ← old ahead"}},
    {{"左振(7)", "Roll◀(7)"}, "yz", {"左 ← もとの上、上 ← もとの右", "left ← old up, up ← old right"}},
    {{"右振(9)", "Roll▶(9)"}, "yz", {"左 ← もとの下、上 ← もとの左", "left ← old down, up ← old left"}},
    {{"左未(S4)", "L→a(S4)"}, "yw", {"左 ← もとの第4方向、第4方向 ← もとの右", "left ← old ana, ana ← old right"}},
    {{"右未(S6)", "R→a(S6)"}, "yw", {"左 ← もとの第4方向の逆、第4方向 ← もとの左", "left ← old kata, ana ← old left"}},
    {{"上未(S8)", "U→a(S8)"}, "zw", {"上 ← もとの第4方向、第4方向 ← もとの下", "up ← old ana, ana ← old down"}},
    {{"下未(S2)", "D→a(S2)"}, "zw", {"上 ← もとの第4方向の逆、第4方向 ← もとの上", "up ← old kata, ana ← old up"}},
};

// The moves by their short names, as the keypad picture and the key table give them.
constexpr Words Forward{"前進", "Forward"}, Back{"後退", "Back"}, Left{"左", "Left"}, Right{"右", "Right"};
constexpr Words Up{"上", "Up"}, Down{"下", "Down"}, RollLeft{"左振", "Roll◀"}, RollRight{"右振", "Roll▶"};
constexpr Words Ana{"奥未", "ana"}, Kata{"奥過", "kata"}, LeftAna{"左未", "L→a"}, RightAna{"右未", "R→a"};
constexpr Words UpAna{"上未", "U→a"}, DownAna{"下未", "D→a"}, Nothing{"―", "―"};

// One key of the keypad picture: digit, what it does alone, what it does with Shift, Ctrl or Alt.
struct Key {
  const char* digit;
  Words plain;
  Words modified;
};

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
  const char* keypad;
};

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

struct MenuRow {
  Words menu;
  Words items;
};

constexpr MenuRow Menus[] = {
    {{"迷路", "Maze"},
     {"リスタート →「スタート地点に戻る」(F5)・「同じ条件でもう一度」(F6)、作成(練習のみ)",
      "Restart → \"Back to the start\" (F5), \"New maze of the same kind\" (F6); New (practice only)"}},
    {{"その他", "Other"},
     {"座標を見る(Ctrl+D)、ランキング表、地図(Ctrl+M)、印をつける・消す(M)",
      "Show coordinates (Ctrl+D), Rankings, Map (Ctrl+M), Mark / unmark (M)"}},
    {{"設定", "Settings"},
     {"アニメーション無し、1段階〜64段階(動きを何コマで描くか。始めは8段階。次回も引き継がれます)、音楽・効果音(それぞれ入り"
      "切り。次回も引き継がれます)、ゴールの方向(地図に表示。次回も引き継がれます)、言語(次の起動から)、キー設定…",
      "No animation, 1 frame to 64 frames (how many pictures a move is drawn in; 8 at first; kept for the next "
      "time), Music and Sound effects (each on or off; kept for the next time), Goal direction (shown in the map; "
      "kept for the next time), Language (from the next start), Keys…"}},
    {{"ヘルプ", "Help"},
     {"ヘルプ(このページ。ブラウザーで開けないときはゲームの中のウィンドウに表示します)、バージョン情報",
      "Help (this page; where no browser can open it, the game shows it in a window of its own), About Orvane"}},
};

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
      const bool wide = k.digit[0] == '0';
      html += std::string("<td") + (wide ? " colspan=\"2\"" : "") + "><span class=\"digit\">" + k.digit +
              "</span><br>" + in(k.plain) + "<br><span class=\"mod\">" + in(k.modified) + "</span></td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

std::string MainKeyTable(Page in) {
  std::string html =
      "<table>\n" + Row("th", {in({"キー", "Key"}), in({"そのまま", "Alone"}), in({"Shift を押しながら", "With Shift"}),
                               in({"同じテンキー", "Keypad key"})});
  for (const MainKey& k : MainKeys) html += Row("td", {in(k.keys), in(k.plain), in(k.shifted), k.keypad});
  return html + "</table>\n";
}

std::string TurnTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"ボタン", "Button"}), in({"回す平面", "Plane"}),
                                              in({"向きの変わり方(ほかの二つの方向はそのまま)",
                                                  "How the directions change (the other two stay as they are)"})});
  for (const Turn& t : Turns) html += Row("td", {in(t.caption), t.plane, in(t.change)});
  return html + "</table>\n";
}

std::string MenuTable(Page in) {
  std::string html = "<table>\n" + Row("th", {in({"メニュー", "Menu"}), in({"項目", "Items"})});
  for (const MenuRow& m : Menus) html += Row("td", {in(m.menu), in(m.items)});
  return html + "</table>\n";
}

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

std::string Head(const HelpProse& prose) {
  return std::string("<!DOCTYPE html>\n<html lang=\"") + prose.htmlLanguage +
         "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + prose.title + "</title>\n" + Style +
         "</head>\n<body>\n<h1>" + prose.title + "</h1>\n";
}

}  // namespace

const char* HelpPageFileName(HelpLanguage language) {
  return language == HelpLanguage::English ? "orvane_en.html" : "orvane.html";
}

std::string HelpPageHtml(HelpLanguage language) {
  const Page in{language};
  const HelpProse& prose = language == HelpLanguage::English ? EnglishProse() : JapaneseProse();
  return Head(prose) + prose.beforeKeypad + KeypadPicture(in) + prose.afterKeypad + MainKeyTable(in) +
         prose.afterKeyTable + TurnTable(in) + prose.afterTurnTable + MenuTable(in) + prose.afterMenuTable +
         "<hr>\n<p>Orvane " + VersionText() + " — Pellion</p>\n</body>\n</html>\n";
}

}  // namespace orvane::assets
