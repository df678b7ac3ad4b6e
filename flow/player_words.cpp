/*
 * Turns game state into the player's words. Each Words method picks a source text, passes it
 * through the translator, and fills its %1..%9 slots with Fill. File failures become reasons
 * through FileFaultText, which maps system error numbers through a table and falls back to the raw
 * number. Refusal details and the missing-translation notice are built outside the translator, so
 * they read the same in every language.
 */
#include "flow/player_words.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "files/file_lock.h"
#include "flow/records.h"
#include "play/clock.h"

namespace orvane {
namespace {

// Where the translation tools file the texts of the words.
constexpr const char* WordsContext = "orvane::Words";
constexpr int32_t SecondsPerMinute = 60;

// A file as the player knows it: its name, without the folders.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A cell as the player counts: from the start cell, which reads 0,0,0,0.
std::string PlayerCell(const Vec4& cell) {
  std::string s;
  // Each coordinate is taken minus the start cell's, so a cell one step along axis 0 from the
  // start reads 1,0,0,0.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s += ',';
    s += std::to_string(cell[i] - PracticeStartCell[i]);
  }
  return s;
}

// These are raw grid coordinates, unshifted, matching the lattice bounds that the refusal detail
// quotes.
std::string GridCell(const Vec4& cell) {
  return std::to_string(cell[0]) + "," + std::to_string(cell[1]) + "," + std::to_string(cell[2]) + "," +
         std::to_string(cell[3]);
}

// The axis count of the world's dimension, as text for the refusal messages.
std::string Axes(const World& w) { return std::to_string(AxisCount(w.dimension)); }

// The file could not be read at all, as against read and found to be no file of the game's.
bool CouldNotRead(const FileStatus& s) {
  return s.fault == FileFault::Unreadable || s.fault == FileFault::NotRegularFile || s.fault == FileFault::System;
}

// The ways the goal lies, along the view axes forward, right, up and the fourth one.
struct GoalWay {
  const char* positive;
  const char* negative;
};
// There is one pair per view axis, in the order GoalDirectionText reads the offset; %1 takes the
// unsigned distance along that axis.
constexpr GoalWay GoalWays[] = {{Text("前 %1"), Text("後 %1")},
                                {Text("右 %1"), Text("左 %1")},
                                {Text("上 %1"), Text("下 %1")},
                                {Text("第4軸 + %1"), Text("第4軸 − %1")}};

struct SystemReason {
  int error;
  const char* text;
};
// An error number missing from this table is shown by its number instead, through SystemErrorText.
constexpr SystemReason SystemReasons[] = {
    {EACCES, Text("アクセスが許可されていません")},
    {EPERM, Text("操作が許可されていません")},
    {ENOENT, Text("ファイルまたはフォルダがありません")},
    {ENOTDIR, Text("パスの途中にフォルダではないものがあります")},
    {EISDIR, Text("フォルダです")},
    {EROFS, Text("読み取り専用のドライブです")},
    {ENOSPC, Text("ディスクの空きが足りません")},
    {EDQUOT, Text("ディスクの使用量の上限に達しています")},
    {EFBIG, Text("ファイルが大きすぎます")},
    {EIO, Text("ディスクの読み書きに失敗しました")},
    {ELOOP, Text("シンボリックリンクが多すぎるか、循環しています")},
    {ENAMETOOLONG, Text("パスが長すぎます")},
    {EMFILE, Text("開いているファイルが多すぎます")},
    {ENFILE, Text("開いているファイルが多すぎます")},
    {ENOMEM, Text("メモリが足りません")},
    {EBUSY, Text("使用中です")},
    {ETXTBSY, Text("使用中です")},
    {EEXIST, Text("同じ名前のものがすでにあります")},
    {EXDEV, Text("別のドライブへは移せません")},
    {EINVAL, Text("この操作はできません")},
};

// Indexed by the PlayerSetting value cast to size_t, so entry n names the setting whose value is
// n.
constexpr std::array<const char*, PlayerSettingCount> SettingNames = {
    Text("アニメーション"), Text("音楽"), Text("効果音"), Text("ゴールの方向"), Text("言語"), Text("キー"), Text("色")};

}  // namespace

// Replaces %1 to %9 with the values in order, and copies a % followed by anything else as it
// stands. Inserted values are never rescanned, so a % inside a value stays literal. Example:
// Fill("%2 of %1", {"a","b"}) gives "b of a".
std::string Fill(const std::string& pattern, std::initializer_list<std::string> values) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // At the last character n is set to values.size(), so it cannot match. A following character
    // below '1' wraps to a huge size_t and fails the test too, so "%0" is copied unchanged.
    const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : values.size();
    if (pattern[i] == '%' && n < values.size()) {
      out += *(values.begin() + n);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Gives the English detail for a refused build, quoting the world's own numbers; None gives an
// empty detail.
std::string RefusalDetail(BuildRefusal refusal, const World& w) {
  switch (refusal) {
    case BuildRefusal::None: break;
    case BuildRefusal::DimensionOutOfRange: return "a maze has 2, 3 or 4 dimensions, not " + Axes(w);
    case BuildRefusal::TowerNotFourDimensional:
      return "a tower floor is four-dimensional, not " + Axes(w) + "-dimensional";
    case BuildRefusal::FloorBelowFirst: return "floor " + std::to_string(w.floor) + " is below the first floor";
    case BuildRefusal::NoGrade: return "no grade chosen for the maze";
    case BuildRefusal::StartOffLattice:
      // The start cell is quoted in raw grid coordinates, the same ones as the 4..16 bounds in the
      // text.
      return "start cell " + GridCell(StartCell(w)) + " is not an even cell of the maze box (4..16)";
  }
  return "";
}

// Built without the translator, because it is shown when the translation itself could not be
// loaded; both languages go into the one text.
std::string TranslationMissingText(const std::string& path) {
  return Fill(
      "英語の翻訳ファイル「%1」が見つからないか壊れているため、日本語で表示します。\n\n"
      "The English translation \"%1\" is missing or damaged, so the game will be in Japanese.",
      {path});
}

// Every sentence of this class is translated under WordsContext; list-like texts such as grades,
// reasons, setting names and goal ways use ListContext.
std::string Words::Say(const char* source) const { return translator_.Translate(WordsContext, source); }

std::string Words::GradeCaption(Grade g) const {
  return translator_.Translate(ListContext, GradeCaptions[GradeIndex(g)]);
}

std::string Words::NameBoxTitle() const { return Say("名前入力"); }

// With no grade, the second slot is filled with an empty string.
std::string Words::PracticeCaption(Dimension dimension, std::optional<Grade> grade) const {
  return Fill(Say("%1次元迷路：難易度 %2"), {std::to_string(AxisCount(dimension)), grade ? GradeCaption(*grade) : ""});
}

std::string Words::FigureCaption(Dimension dimension, Figure figure) const {
  const std::string text = figure == Figure::Circle ? Say("%1次元迷路： 球") : Say("%1次元迷路： ブランク");
  return Fill(text, {std::to_string(AxisCount(dimension))});
}

std::string Words::TowerCaption(int16_t floor) const { return Fill(Say("5rodi：%1階"), {std::to_string(floor)}); }

// A figure caption wins over a tower caption when both are set, and a build with neither gives no
// caption.
std::optional<std::string> Words::BuildCaption(const BuildResult& built, const World& w) const {
  if (built.figure) return FigureCaption(w.dimension, *built.figure);
  if (built.towerFloor) return TowerCaption(w.floor);
  return std::nullopt;
}

// The goal is counted from the start cell through PlayerCell, so it reads the same way the player
// counts cells.
std::string Words::GoalText(const std::optional<Vec4>& goal) const {
  return goal ? Fill(Say("%1です"), {PlayerCell(*goal)}) : Say("ありません");
}

std::string Words::AxisCaption(const AxisDirection& axis) const {
  return Fill(Say("%1 軸 %2"), {AxisLetter(axis.axis), axis.sign > 0 ? "+" : "-"});
}

std::string Words::FacingCaption(const AxisDirection& axis) const {
  return Fill(Say("%1 軸 %2方向"), {AxisLetter(axis.axis), axis.sign > 0 ? "+" : "-"});
}

// Label 0 names the facing axis with the direction wording, and every later label uses the plain
// axis caption.
std::array<std::string, DirectionLabelCount> Words::DirectionTexts(const DirectionReadout& readout) const {
  std::array<std::string, DirectionLabelCount> texts;
  texts[0] = FacingCaption(readout.axes[0]);
  for (size_t i = 1; i < texts.size(); ++i) texts[i] = AxisCaption(readout.axes[i]);
  return texts;
}

std::string Words::MazeRefusedText(BuildRefusal refusal, const World& w) const {
  return Fill(Say("この条件では迷路を作れません。\n%1"), {RefusalDetail(refusal, w)});
}

std::string Words::FigureRefusedText(const World& w) const {
  // This detail always speaks of the dimension count, whatever refused the figure.
  return Fill(Say("この条件では図形を作れません。\n%1"), {"a figure has 2, 3 or 4 dimensions, not " + Axes(w)});
}

std::string Words::StartCellRefusedText(const World& w) const {
  // Reuses the StartOffLattice detail, so the dialog quotes the offending start cell.
  return Fill(Say("スタート地点が不正なため、1階からやり直します。\n%1"),
              {RefusalDetail(BuildRefusal::StartOffLattice, w)});
}

std::string Words::SystemErrorText(int systemError) const {
  // The first matching entry wins; an unlisted number is shown as a system error carrying its
  // value.
  for (const SystemReason& r : SystemReasons)
    if (r.error == systemError) return translator_.Translate(ListContext, r.text);
  return Fill(Say("システムエラー %1"), {std::to_string(systemError)});
}

std::string Words::FileFaultText(const FileStatus& status) const {
  switch (status.fault) {
    case FileFault::None: break;
    // Missing is reported with ENOENT's reason, while Unreadable and System carry their own error
    // number.
    case FileFault::Missing: return SystemErrorText(ENOENT);
    case FileFault::NotRegularFile: return Say("通常のファイルではありません");
    case FileFault::TooLarge: return Say("大きすぎます");
    case FileFault::Unreadable: return SystemErrorText(status.systemError);
    case FileFault::Utf16: return Say("UTF-16 のファイルです");
    case FileFault::NotText: return Say("テキストファイルではありません");
    case FileFault::ReadOnly: return Say("読み取り専用のファイルです");
    case FileFault::System: return SystemErrorText(status.systemError);
    case FileFault::Busy: return Say("ほかに起動している Orvane が使っています");
    case FileFault::Interrupted: return Say("ゲームの終了により保存を取りやめました");
    case FileFault::LockIsLink: return Say("ロックファイルがシンボリックリンクです");
    case FileFault::LockIsFolder: return Say("ロックファイルがフォルダです");
    case FileFault::LockNotOurs: return Say("ロックファイルがほかのユーザーのものか、通常のファイルではありません");
  }
  // None gives an empty reason.
  return "";
}

std::string Words::Reason(const FileStatus& s) const { return FileFaultText(s); }

std::string Words::SettingsUnusableText(const std::string& path, const FileStatus& problem) const {
  // The wording depends on whether the file could not be read at all or was read and then
  // rejected, as CouldNotRead decides.
  const std::string pattern =
      CouldNotRead(problem)
          ? Say("設定ファイル「%1」を読み込めませんでした（%2）。\nこのファイルは変更せず、設定と記録は保存しません。")
          : Say("設定ファイル「%1」は使えません（%2）。\nこのファイルは変更せず、設定と記録は保存しません。");
  return Fill(pattern, {path, Reason(problem)});
}

std::string Words::SettingsKeptAsideText(const std::string& path, const FileStatus& reason,
                                         const std::string& keptName) const {
  // Only the file names are shown, without their folders.
  return Fill(
      Say("設定ファイル「%1」が壊れていたため（%2）、「%3」という名前で残しました。\n新しい設定ファイルで始めます。"),
      {FileName(path), Reason(reason), FileName(keptName)});
}

std::string Words::RecordSaveFailedText(const std::string& path, const FileStatus& failure) const {
  // When a lock file blocks the save, the text names the lock file to delete instead of asking the
  // player to check the settings file.
  if (IsLockFileInTheWay(failure.fault))
    return Fill(
        Say("新記録を保存できませんでした（%1）。\nロックファイル「%2」を削除すると、また保存できるようになります。"),
        {Reason(failure), LockPathOf(path)});
  return Fill(Say("新記録を保存できませんでした（%1）。\n設定ファイル「%2」に書き込めるかどうかお確かめください。"),
              {Reason(failure), path});
}

std::string Words::SettingSaveFailedText(PlayerSetting setting, const std::string& path,
                                         const FileStatus& failure) const {
  const std::string name = translator_.Translate(ListContext, SettingNames[static_cast<size_t>(setting)]);
  if (IsLockFileInTheWay(failure.fault))
    return Fill(
        Say("%1の設定を保存できませんでした（%2）。\nロックファイル「%3」を削除すると、また保存できるようになります。"),
        {name, Reason(failure), LockPathOf(path)});
  return Fill(Say("%1の設定を保存できませんでした（%2）。\n設定ファイル「%3」に書き込めるかどうかお確かめください。"),
              {name, Reason(failure), path});
}

std::string Words::TowerDamagedText(const std::string& path, const std::string& keptName,
                                    const FileStatus& keepFailure) const {
  // A keepFailure that is ok means the damaged file was kept under keptName; otherwise the text
  // gives the reason it could not be kept instead of a name.
  if (keepFailure.ok())
    return Fill(Say("塔の記録ファイル「%1」が壊れていたため、「%2」という名前で残しました。\n1階から始めます。"),
                {FileName(path), FileName(keptName)});
  return Fill(Say("塔の記録ファイル「%1」が壊れていましたが、別の名前で残せませんでした（%2）。\n1階から始めます。"),
              {FileName(path), Reason(keepFailure)});
}

std::string Words::TowerUnreadableText(const std::string& path, const FileStatus& readFailure) const {
  return Fill(Say("塔の記録ファイル「%1」を読み込めませんでした（%2）。\nこのファイルは変更せず、1階から始めます。"),
              {FileName(path), Reason(readFailure)});
}

std::string Words::TowerSaveFailedText(const std::string& path, const FileStatus& failure) const {
  // As with records, a lock file in the way gets the text that names the lock file rather than the
  // tower file.
  if (IsLockFileInTheWay(failure.fault))
    return Fill(
        Say("進行状況を保存できなかったため、この階にとどまります（%1）。\nロックファイル「%2」を削除すると、また保存できるようになります。"),
        {Reason(failure), LockPathOf(path)});
  return Fill(
      Say("進行状況を保存できなかったため、この階にとどまります。\n塔の記録ファイル「%1」に保存できませんでした（%2）。"),
      {FileName(path), Reason(failure)});
}

std::string Words::LockInTheWayText(const std::string& path, const FileStatus& lock) const {
  return Fill(Say("「%1」に保存できません（%2）。\nロックファイル「%3」を削除すると、保存できるようになります。"),
              {FileName(path), Reason(lock), LockPathOf(path)});
}

std::string Words::SoundLibraryMissingText(const std::string& library, const std::string& detail) const {
  return Fill(Say("音のライブラリ「%1」を読み込めないため、音なしで続けます。\n%2"), {library, detail});
}

std::string Words::ClimbQuestion() const { return Say("次の階へ向かう階段がある。\r\r登りますか？"); }

std::string Words::TopFloorText() const { return Say("これより上の階はありません。"); }

std::string Words::ClearTimeText(double elapsed) const {
  // Elapsed time is cut to whole seconds and then shown as minutes and seconds.
  return Fill(Say("Clear Time :   %1"), {MinutesSeconds(WholeSeconds(elapsed))});
}

// w is the new time in whole seconds and r the old record, rounded to the nearest whole second: r
// = 125.4 gives 2 and 5, and w = 131 gives 2 and 11.
std::string Words::NewRecordPrompt(int32_t w, double r) const {
  const auto old = static_cast<int32_t>(std::nearbyint(r));
  // The new figures carry the blank of a number's sign position, the old ones do not.
  return Fill(Say("新記録達成！！\r\nお名前をどうぞ。\r\n\r\n新記録は  %1分  %2秒、旧記録は %3分 %4秒でした。"),
              {std::to_string(w / SecondsPerMinute), std::to_string(w % SecondsPerMinute),
               std::to_string(old / SecondsPerMinute), std::to_string(old % SecondsPerMinute)});
}

std::string Words::RouteText(const Exploration& e) const {
  // Without a known shortest route, only the step count is shown.
  if (!e.shortestRoute) return Fill(Say("歩数 %1"), {std::to_string(e.steps)});
  return Fill(Say("歩数 %1（最短 %2）"), {std::to_string(e.steps), std::to_string(*e.shortestRoute)});
}

std::string Words::MapStatusText(const Exploration& e, const World& w, bool goalHint) const {
  std::string text = RouteText(e) + Fill(Say("　印 %1"), {std::to_string(e.marks)});
  // The goal direction is appended only when the hint is on and the goal is known, measured along
  // the player's view axes.
  if (goalHint && e.goal) text += "　" + GoalDirectionText(OffsetInView(w, *e.goal));
  return text;
}

std::string Words::GoalDirectionText(const ViewOffset& offset) const {
  // Axes with a zero offset are skipped. The others are joined with a separator, each showing its
  // distance without sign while the sign chooses the wording: forward −2 takes the second text of
  // the first pair, filled with 2.
  const int along[] = {offset.forward, offset.right, offset.up, offset.fourth};
  std::string parts;
  for (size_t i = 0; i < std::size(along); ++i) {
    if (along[i] == 0) continue;
    if (!parts.empty()) parts += Say("・");
    const char* way = along[i] > 0 ? GoalWays[i].positive : GoalWays[i].negative;
    parts += Fill(translator_.Translate(ListContext, way), {std::to_string(std::abs(along[i]))});
  }
  // The total comes from CellsAway, and the list of ways is empty when every offset is zero.
  return Fill(Say("ゴールまで %1 マス（%2）"), {std::to_string(CellsAway(offset)), parts});
}

std::string Words::KnowledgeWord(Knowledge knowledge) const {
  switch (knowledge) {
    case Knowledge::Visited: return Say("通った");
    case Knowledge::Seen: return Say("見た");
    case Knowledge::Unknown: break;
  }
  // Unknown, and any value outside the three cases, falls through to this last wording.
  return Say("いま見えた");
}

std::string Words::ViewDirectionName(ViewDirection direction) const {
  switch (direction) {
    case ViewDirection::Forward: return Say("前");
    case ViewDirection::Back: return Say("後");
    case ViewDirection::Left: return Say("左");
    case ViewDirection::Right: return Say("右");
    case ViewDirection::Up: return Say("上");
    case ViewDirection::Down: return Say("下");
    case ViewDirection::FourthPlus: return Say("第4軸 +");
    case ViewDirection::FourthMinus: return Say("第4軸 −");
  }
  // A value outside the eight cases names no direction.
  return "";
}

}  // namespace orvane
