// Every word the game says to the player besides the windows' own captions: the mazes' window
// captions, the goal text, the panel's axis names, the boxes' messages and questions, the clear
// panel's time, the map's status line and its neighbours' names. Lower folders report facts and
// reason codes; the words are made here, in one place, in the player's language: each text is
// written once, in Japanese, and looked up through the Translator when it is said.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "files/file_status.h"
#include "flow/setting_saves.h"
#include "platform/translator.h"
#include "play/readouts.h"
#include "play/surroundings.h"
#include "world/builders.h"
#include "world/exploration.h"
#include "world/maze_kind.h"
#include "world/world.h"

namespace orvane {

// The caption of every box the game shows: the program's name, in any language.
inline constexpr const char* BoxCaption = "Orvane";
inline constexpr std::array<const char*, GradeCount> GradeCaptions = {Text("初級"), Text("中級"), Text("上級"),
                                                                      Text("特級")};

// A pattern's %1, %2, ... filled in, in any order the language wants them.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> values);

// The refusal of a build in the developer's words, the same in every language (the maze tool
// prints it; a box shows it below the player's words).
std::string RefusalDetail(BuildRefusal refusal, const World& w);

// The English translation asked for (the settings file, --lang en) is missing or damaged: said in
// both languages, since the game can then speak only Japanese.
std::string TranslationMissingText(const std::string& path);

class Words {
 public:
  explicit Words(const Translator& translator) : translator_(translator) {}

  std::string GradeCaption(Grade g) const;
  std::string NameBoxTitle() const;
  // Window captions: "3次元迷路：難易度 中級", "4次元迷路： 球", "5rodi：12階".
  std::string PracticeCaption(Dimension dimension, std::optional<Grade> grade) const;
  std::string FigureCaption(Dimension dimension, Figure figure) const;
  std::string TowerCaption(int16_t floor) const;
  // The caption a build names its maze by; nothing for a practice maze, which the menus name.
  std::optional<std::string> BuildCaption(const BuildResult& built, const World& w) const;
  // The text after "ゴールは": the goal cell counted from the start, "…です", or "ありません".
  std::string GoalText(const std::optional<Vec4>& goal) const;
  // The panel's axis names: "Y 軸 -", and the facing "X 軸 +方向".
  std::string AxisCaption(const AxisDirection& axis) const;
  std::string FacingCaption(const AxisDirection& axis) const;
  // The panel's seven labels: the facing first, then the six axis names.
  std::array<std::string, DirectionLabelCount> DirectionTexts(const DirectionReadout& readout) const;

  // Why a maze or a figure could not be built, and what happens instead.
  std::string MazeRefusedText(BuildRefusal refusal, const World& w) const;
  std::string FigureRefusedText(const World& w) const;
  std::string StartCellRefusedText(const World& w) const;

  // A file's fault in words: "読み取り専用のファイルです", the system's reason in the player's words.
  std::string FileFaultText(const FileStatus& status) const;
  std::string SystemErrorText(int systemError) const;
  std::string SettingsUnusableText(const std::string& path, const FileStatus& problem) const;
  std::string SettingsKeptAsideText(const std::string& path, const FileStatus& reason,
                                    const std::string& keptName) const;
  std::string RecordSaveFailedText(const std::string& path, const FileStatus& failure) const;
  std::string SettingSaveFailedText(PlayerSetting setting, const std::string& path, const FileStatus& failure) const;
  // The damaged progress file, kept aside under keptName (or why it could not be moved).
  std::string TowerDamagedText(const std::string& path, const std::string& keptName,
                               const FileStatus& keepFailure) const;
  std::string TowerUnreadableText(const std::string& path, const FileStatus& readFailure) const;
  std::string TowerSaveFailedText(const std::string& path, const FileStatus& failure) const;
  // At the start: the lock file of the file at path is in the way (a link, a folder, another
  // user's) and blocks every save of it until the player removes it.
  std::string LockInTheWayText(const std::string& path, const FileStatus& lock) const;

  // The sound library could not be loaded (the system's reason below): the game goes on silent.
  std::string SoundLibraryMissingText(const std::string& library, const std::string& detail) const;

  std::string ClimbQuestion() const;
  std::string TopFloorText() const;
  // "Clear Time :   m:ss" from the elapsed time, truncated to whole seconds.
  std::string ClearTimeText(double elapsed) const;
  // The four lines of the name box: new time w, old time r.
  std::string NewRecordPrompt(int32_t w, double r) const;

  // The map's status line: "歩数 N（最短 M）" (a maze without a goal shows the steps alone), the
  // player's marks, and with the goal hint on, where the goal lies in the player's terms.
  std::string RouteText(const Exploration& e) const;
  std::string MapStatusText(const Exploration& e, const World& w, bool goalHint) const;
  // "ゴールまで 8 マス（前 4・左 2・第4軸 + 2）": how far the goal is, and which ways, in the
  // player's terms without signs (a way it does not lie along is left out).
  std::string GoalDirectionText(const ViewOffset& offset) const;
  // What the player knew of a neighbour: "通った", "見た", "いま見えた" (known only since
  // the player came here: the map already draws it as seen).
  std::string KnowledgeWord(Knowledge knowledge) const;
  // The player's eight directions as the neighbours' figure names them: 前, 後, 左, 右, 上, 下 and
  // the fourth view axis's two ways, "第4軸 +" and "第4軸 −".
  std::string ViewDirectionName(ViewDirection direction) const;

 private:
  // A text of these words in the player's language.
  std::string Say(const char* source) const;
  std::string Reason(const FileStatus& s) const;

  const Translator& translator_;
};

}  // namespace orvane
