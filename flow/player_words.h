// Every word the game says to the player besides the window's own captions: window captions of
// the mazes, the goal text, the boxes' messages and questions, the clear panel's time, the map's
// status line. Lower folders report facts and reason codes; the words are made here, in one place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "files/file_status.h"
#include "flow/setting_saves.h"
#include "play/surroundings.h"
#include "world/builders.h"
#include "world/exploration.h"
#include "world/maze_kind.h"
#include "world/world.h"

namespace orvane {

// The caption of every box the game shows.
inline constexpr const char* BoxCaption = "Orvane";
inline constexpr const char* NameBoxTitle = "名前入力";
inline constexpr std::array<const char*, GradeCount> GradeCaptions = {"初級", "中級", "上級", "特級"};
constexpr const char* GradeCaption(Grade g) { return GradeCaptions[GradeIndex(g)]; }

// Window captions: "3次元迷路：難易度 中級", "4次元迷路： 球", "5rodi：12階".
std::string PracticeCaption(Dimension dimension, std::optional<Grade> grade);
std::string FigureCaption(Dimension dimension, Figure figure);
std::string TowerCaption(int16_t floor);
// The caption a build names its maze by; nothing for a practice maze, which the menus name.
std::optional<std::string> BuildCaption(const BuildResult& built, const World& w);
// The text after "ゴールは": the goal cell counted from the start, "…です", or "ありません".
std::string GoalText(const std::optional<Vec4>& goal);

// Why a maze or a figure could not be built, and what happens instead.
std::string MazeRefusedText(BuildRefusal refusal, const World& w);
std::string FigureRefusedText(const World& w);
std::string StartCellRefusedText(const World& w);
// The refusal alone, as the maze tool prints it.
std::string RefusalDetail(BuildRefusal refusal, const World& w);

// A file's fault in words: "読み取り専用のファイルです", the system's reason in Japanese, ...
std::string FileFaultText(const FileStatus& status);
// The system's reason (an errno) in Japanese; one the table does not know gives its number.
std::string SystemErrorText(int systemError);
// The settings file could not be read, or is not one the game can use, and could not be kept aside.
std::string SettingsUnusableText(const std::string& path, const FileStatus& problem);
// The settings file was not text (reason) and was kept aside under keptName.
std::string SettingsKeptAsideText(const std::string& path, const FileStatus& reason, const std::string& keptName);
std::string RecordSaveFailedText(const std::string& path, const FileStatus& failure);
std::string SettingSaveFailedText(PlayerSetting setting, const std::string& path, const FileStatus& failure);
// The damaged progress file, kept aside under keptName (empty when it could not be moved).
std::string TowerDamagedText(const std::string& path, const std::string& keptName, const FileStatus& keepFailure);
// A progress file that could not be read at all; it is left as it is.
std::string TowerUnreadableText(const std::string& path, const FileStatus& readFailure);
std::string TowerSaveFailedText(const std::string& path, const FileStatus& failure);

inline constexpr const char* ClimbQuestion = "次の階へ向かう階段がある。\r\r登りますか？";
inline constexpr const char* TopFloorText = "これより上の階はありません。";

// "Clear Time :   m:ss" from the elapsed time, truncated to whole seconds.
std::string ClearTimeText(double elapsed);
// The four lines of the name box: new time w, old time r.
std::string NewRecordPrompt(int32_t w, double r);

// The map's status line: "歩数 N（最短 M）" (a maze without a goal shows the steps alone), the
// player's marks, and with the goal hint on, where the goal lies in the player's terms.
std::string RouteText(const Exploration& e);
std::string MapStatusText(const Exploration& e, const World& w, bool goalHint);
// "前 4・右 −2・上 0・第4軸 +2": the goal's offset along the player's view axes.
std::string GoalDirectionText(const ViewOffset& offset);

// The player's eight directions as the surroundings figure names them: 前, 後, 左, 右, 上, 下 and
// the fourth view axis's two ways, "第4軸 +" and "第4軸 −".
std::string ViewDirectionName(ViewDirection direction);

}  // namespace orvane
