// The game object: owns the world state, the drawing variables and the ports; its member
// functions are the game's handlers and procedures. No Qt here: the window forwards events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/ini.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/game_window.h"
#include "play/motion.h"
#include "sound/sound.h"
#include "view/draw_state.h"
#include "world/random.h"
#include "world/world.h"

namespace orvane {

struct GamePorts {
  Canvas& canvas;
  Music& music;
  Waves& waves;
  Shell& shell;
  Dialogs& dialogs;
  Clock& clock;
  SystemBeep& beep;
  GameWindow& window;
};

// A player command that may have to wait for an animation to end.
struct Command {
  enum Kind { Step, Turn } kind;
  int16_t index;
};

class Game {
 public:
  // programDir holds the settings file and the tune; workDir the progress file and the help page.
  Game(GamePorts ports, std::string programDir, std::string workDir);

  // Start-up before the title: settings path, orientation, turn table, 4-D, title pending.
  void Startup();
  // The title's choice: 0 practice, 1 tower (reads the progress file), -1 quit.
  void ChooseMode(int16_t mode);
  // The game window has loaded: animation setting, "作成" in the tower, ray tables.
  void Form_Load();
  // The first maze, drawn and timed.
  void BuildFirstMaze();
  void Form_Unload();

  // Play.
  void Ahead_Click(int16_t index);
  void Rot_Click(int16_t index);
  void Form_KeyDown(int32_t keyCode, int32_t shiftMask);
  // A step or turn, run now or queued (one deep) behind a running animation.
  void Submit(const Command& c);
  bool Animating() const { return frame_ < frames_.size(); }
  // Draws the next frame of the running animation; the last one finishes the move.
  void AdvanceFrame();
  // Draws the rest of a running animation at once (before a menu command).
  void FinishAnimation();
  void Timer1_Timer();
  void Timer2_Timer() { sound_.Timer2_Timer(); }

  // Drawing.
  void DrawScreen();
  void DrawView(int16_t n);
  void ExpDirection();
  void ShowPosition();

  // Menus.
  void mnuFile_Click();
  void mnuFMJJigen_Click(int16_t index);
  void mnuFMMake_Click(int16_t index);
  void mnuFMRe_Click();
  void mnuFMStart_Click();
  void mnuFZZukei_Click(int16_t index);
  void mnuAnimation_Click(int16_t index);
  void mnuHRanking_Click();
  void mnuHHelp_Click();
  void picClear_Click();

  const World& world() const { return world_; }
  World& world() { return world_; }
  const DrawState& drawState() const { return draw_; }
  const MenuState& menus() const { return menus_; }
  bool NoAnimation() const { return menus_.animationChecked == 0; }

 private:
  void RunCommand(const Command& c);
  void PlayFrames(std::vector<Frame> frames);
  void DrawFrame(const Frame& f);
  void FinishMove();
  void ClearSequence();
  void ShowRankingTable();
  void StairSequence(const Vec4& stairs);
  void AskToClimb(const Vec4& stairs);
  void Climb(const Vec4& stairs);
  void BuildMaze();
  void SetMenus(const MenuState& m);
  std::string PracticeCaption() const;

  GamePorts ports_;
  World world_;
  DrawState draw_;
  Random rng_;
  Sound sound_;
  Ini ini_;
  MenuState menus_;
  std::string workDir_;
  std::string towerPath_;
  std::vector<Frame> frames_;
  size_t frame_ = 0;
  std::optional<Command> queued_;
};

}  // namespace orvane
