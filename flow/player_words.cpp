#include "flow/player_words.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "flow/records.h"
#include "play/clock.h"

namespace orvane {
namespace {

// A file as the player knows it: its name, without the folders.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A cell as the player counts: from the start cell, which reads 0,0,0,0.
std::string PlayerCell(const Vec4& cell) {
  std::string s;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s += ',';
    s += std::to_string(cell[i] - PracticeStartCell[i]);
  }
  return s;
}

std::string GridCell(const Vec4& cell) {
  return std::to_string(cell[0]) + "," + std::to_string(cell[1]) + "," + std::to_string(cell[2]) + "," +
         std::to_string(cell[3]);
}

std::string Axes(const World& w) { return std::to_string(AxisCount(w.dimension)); }

// A count with a true minus sign; with plus, a plus sign before a positive count too.
std::string Signed(int n, bool plus) {
  if (n < 0) return "−" + std::to_string(-n);
  return (plus && n > 0 ? "+" : "") + std::to_string(n);
}

}  // namespace

std::string PracticeCaption(Dimension dimension, std::optional<Grade> grade) {
  return std::to_string(AxisCount(dimension)) + "次元迷路：難易度 " + (grade ? GradeCaption(*grade) : "");
}

std::string FigureCaption(Dimension dimension, Figure figure) {
  return std::to_string(AxisCount(dimension)) + (figure == Figure::Circle ? "次元迷路： 球" : "次元迷路： ブランク");
}

std::string TowerCaption(int16_t floor) { return "5rodi：" + std::to_string(floor) + "階"; }

std::optional<std::string> BuildCaption(const BuildResult& built, const World& w) {
  if (built.figure) return FigureCaption(w.dimension, *built.figure);
  if (built.towerFloor) return TowerCaption(w.floor);
  return std::nullopt;
}

std::string GoalText(const std::optional<Vec4>& goal) { return goal ? PlayerCell(*goal) + "です" : "ありません"; }

std::string RefusalDetail(BuildRefusal refusal, const World& w) {
  switch (refusal) {
    case BuildRefusal::None: break;
    case BuildRefusal::DimensionOutOfRange: return "a maze has 2, 3 or 4 dimensions, not " + Axes(w);
    case BuildRefusal::TowerNotFourDimensional:
      return "a tower floor is four-dimensional, not " + Axes(w) + "-dimensional";
    case BuildRefusal::FloorBelowFirst: return "floor " + std::to_string(w.floor) + " is below the first floor";
    case BuildRefusal::NoGrade: return "no grade chosen for the maze";
    case BuildRefusal::StartOffLattice:
      return "start cell " + GridCell(StartCell(w)) + " is not an even cell of the maze box (4..16)";
  }
  return "";
}

std::string MazeRefusedText(BuildRefusal refusal, const World& w) {
  return "この条件では迷路を作れません。\n" + RefusalDetail(refusal, w);
}

std::string FigureRefusedText(const World& w) {
  return "この条件では図形を作れません。\na figure has 2, 3 or 4 dimensions, not " + Axes(w);
}

std::string StartCellRefusedText(const World& w) {
  return "スタート地点が不正なため、1階からやり直します。\n" + RefusalDetail(BuildRefusal::StartOffLattice, w);
}

std::string SystemErrorText(int systemError) {
  struct Reason {
    int error;
    const char* text;
  };
  static constexpr Reason Reasons[] = {
      {EACCES, "アクセスが許可されていません"},
      {EPERM, "操作が許可されていません"},
      {ENOENT, "ファイルまたはフォルダがありません"},
      {ENOTDIR, "パスの途中にフォルダではないものがあります"},
      {EISDIR, "フォルダです"},
      {EROFS, "読み取り専用のドライブです"},
      {ENOSPC, "ディスクの空きが足りません"},
      {EDQUOT, "ディスクの使用量の上限に達しています"},
      {EFBIG, "ファイルが大きすぎます"},
      {EIO, "ディスクの読み書きに失敗しました"},
      {ELOOP, "シンボリックリンクが多すぎるか、循環しています"},
      {ENAMETOOLONG, "パスが長すぎます"},
      {EMFILE, "開いているファイルが多すぎます"},
      {ENFILE, "開いているファイルが多すぎます"},
      {ENOMEM, "メモリが足りません"},
      {EBUSY, "使用中です"},
      {ETXTBSY, "使用中です"},
      {EEXIST, "同じ名前のものがすでにあります"},
      {EXDEV, "別のドライブへは移せません"},
      {EINVAL, "この操作はできません"},
  };
  for (const Reason& r : Reasons)
    if (r.error == systemError) return r.text;
  return "システムエラー " + std::to_string(systemError);
}

std::string FileFaultText(const FileStatus& status) {
  switch (status.fault) {
    case FileFault::None: break;
    case FileFault::Missing: return SystemErrorText(ENOENT);
    case FileFault::NotRegularFile: return "通常のファイルではありません";
    case FileFault::TooLarge: return "大きすぎます";
    case FileFault::Unreadable: return SystemErrorText(status.systemError);
    case FileFault::Utf16: return "UTF-16 のファイルです";
    case FileFault::NotText: return "テキストファイルではありません";
    case FileFault::ReadOnly: return "読み取り専用のファイルです";
    case FileFault::System: return SystemErrorText(status.systemError);
    case FileFault::Busy: return "ほかに起動している Orvane が使っています";
  }
  return "";
}

namespace {

// The file could not be read at all, as against read and found to be no file of the game's.
bool CouldNotRead(const FileStatus& s) {
  return s.fault == FileFault::Unreadable || s.fault == FileFault::NotRegularFile || s.fault == FileFault::System;
}

std::string Reason(const FileStatus& s) { return "（" + FileFaultText(s) + "）"; }

const char* const CheckWritable = "に書き込めるかどうかお確かめください。";

// "<what>「name」が壊れていたため(reason)、「kept」という名前で残しました。\n<then>"
std::string KeptAsideText(const std::string& what, const std::string& path, const std::string& reason,
                          const std::string& keptName, const std::string& then) {
  return what + "「" + FileName(path) + "」が壊れていたため" + reason + "、「" + FileName(keptName) +
         "」という名前で残しました。\n" + then;
}

}  // namespace

std::string SettingsUnusableText(const std::string& path, const FileStatus& problem) {
  const std::string file = "設定ファイル「" + path + "」";
  const std::string what = CouldNotRead(problem) ? file + "を読み込めませんでした" : file + "は使えません";
  return what + Reason(problem) + "。\nこのファイルは変更せず、設定と記録は保存しません。";
}

std::string SettingsKeptAsideText(const std::string& path, const FileStatus& reason, const std::string& keptName) {
  return KeptAsideText("設定ファイル", path, Reason(reason), keptName, "新しい設定ファイルで始めます。");
}

std::string RecordSaveFailedText(const std::string& path, const FileStatus& failure) {
  return "新記録を保存できませんでした" + Reason(failure) + "。\n設定ファイル「" + path + "」" + CheckWritable;
}

std::string SettingSaveFailedText(PlayerSetting setting, const std::string& path, const FileStatus& failure) {
  static constexpr const char* Names[] = {"アニメーション", "音楽", "効果音", "ゴールの方向"};
  return std::string(Names[static_cast<int>(setting)]) + "の設定を保存できませんでした" + Reason(failure) +
         "。\n設定ファイル「" + path + "」" + CheckWritable;
}

std::string TowerDamagedText(const std::string& path, const std::string& keptName, const FileStatus& keepFailure) {
  if (keepFailure.ok()) return KeptAsideText("塔の記録ファイル", path, "", keptName, "1階から始めます。");
  return "塔の記録ファイル「" + FileName(path) + "」が壊れていましたが、別の名前で残せませんでした" +
         Reason(keepFailure) + "。\n1階から始めます。";
}

std::string TowerUnreadableText(const std::string& path, const FileStatus& readFailure) {
  return "塔の記録ファイル「" + FileName(path) + "」を読み込めませんでした" + Reason(readFailure) +
         "。\nこのファイルは変更せず、1階から始めます。";
}

std::string TowerSaveFailedText(const std::string& path, const FileStatus& failure) {
  return "進行状況を保存できなかったため、この階にとどまります。\n塔の記録ファイル「" + FileName(path) +
         "」に保存できませんでした" + Reason(failure) + "。";
}

std::string ClearTimeText(double elapsed) { return "Clear Time :   " + MinutesSeconds(WholeSeconds(elapsed)); }

std::string NewRecordPrompt(int32_t w, double r) {
  const auto old = static_cast<int32_t>(std::nearbyint(r));
  // The new figures carry the blank of a number's sign position, the old ones do not.
  return std::string("新記録達成！！\r\nお名前をどうぞ。\r\n\r\n新記録は ") + " " + std::to_string(w / 60) + "分 " +
         " " + std::to_string(w % 60) + "秒、旧記録は " + std::to_string(old / 60) + "分 " + std::to_string(old % 60) +
         "秒でした。";
}

std::string RouteText(const Exploration& e) {
  std::string text = "歩数 " + std::to_string(e.steps);
  if (e.shortestRoute) text += "（最短 " + std::to_string(*e.shortestRoute) + "）";
  return text;
}

std::string MapStatusText(const Exploration& e, const World& w, bool goalHint) {
  std::string text = RouteText(e) + "　印 " + std::to_string(e.marks);
  if (goalHint && e.goal) text += "　ゴール: " + GoalDirectionText(OffsetInView(w, *e.goal));
  return text;
}

std::string GoalDirectionText(const ViewOffset& offset) {
  return "前 " + Signed(offset.forward, false) + "・右 " + Signed(offset.right, false) + "・上 " +
         Signed(offset.up, false) + "・第4軸 " + Signed(offset.fourth, true);
}

std::string ViewDirectionName(ViewDirection direction) {
  switch (direction) {
    case ViewDirection::Forward: return "前";
    case ViewDirection::Back: return "後";
    case ViewDirection::Left: return "左";
    case ViewDirection::Right: return "右";
    case ViewDirection::Up: return "上";
    case ViewDirection::Down: return "下";
    case ViewDirection::FourthPlus: return "第4軸 +";
    case ViewDirection::FourthMinus: return "第4軸 −";
  }
  return "";
}

}  // namespace orvane
