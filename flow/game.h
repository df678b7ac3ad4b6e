// The game object: owns the world state, the drawing variables, the settings and progress files
// and the ports; runs the player's moves, the menus, clearing and the tower. No Qt here: the
// window forwards events to it and shows what it is told through the GameDisplay port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "flow/game_folders.h"
#include "flow/records.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/game_display.h"
#include "play/animation.h"
#include "play/motion.h"
#include "play/moves.h"
#include "sound/sound.h"
#include "view/draw_state.h"
#include "view/ray_frame.h"
#include "world/builders.h"
#include "world/exploration.h"
#include "world/maze_kind.h"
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
  GameDisplay& display;
};

class Game {
 public:
  Game(GamePorts ports, GameFolders folders);

  // Start-up before the title: settings path, orientation, turn table, 4-D, title pending.
  void Startup();
  // The title's choice; the tower reads the progress file.
  void ChooseMode(Mode mode);
  // The game window is up: animation setting, "作成" off in the tower, ray tables.
  void WindowShown();
  // The first maze, drawn and timed.
  void BuildFirstMaze();
  // The game window closes: the animation setting is saved and the tune stops.
  void WindowClosing();

  // Play. A step or turn runs now, or waits (one deep) behind a running animation.
  void Step(StepDirection direction) { Submit(direction); }
  void Turn(TurnId turn) { Submit(turn); }
  void Submit(const Move& move);
  void PressKeypad(int digit, bool modifierHeld);
  bool Animating() const { return frame_ < frames_.size(); }
  // Draws the next frame of the running animation; the last one finishes the move.
  void AdvanceFrame();
  // Draws frame `due` of the running animation (or its last), skipping the ones before it that
  // were not drawn yet; nothing when it is already on screen.
  void ShowFrameDue(size_t due);
  size_t FramesDrawn() const { return frame_; }
  // Counts animations begun, so a pacer sees a queued move start.
  uint64_t AnimationsBegun() const { return animationsBegun_; }
  // Draws the rest of a running animation at once (before a menu command).
  void FinishAnimation();
  void TickClock();
  void RestartTuneIfEnded() { sound_.RestartTuneIfEnded(); }

  // Drawing.
  void Redraw();
  void UpdateDirectionLabels();
  void UpdatePositionLabel();

  // Menus.
  void MazeMenuOpening();  // keeps "同じ条件でもう一度" in step with the grade chosen
  void SelectDimension(Dimension dimension);
  void NewRandomMaze(Grade grade);
  void RebuildSameKind();
  void ReturnToStart();
  void NewFigure(Figure figure);
  void SetAnimation(AnimationSetting animation);
  // "音楽" and "効果音": kept in the settings file at once.
  void SetMusicOn(bool on);
  void SetEffectsOn(bool on);
  void OpenRankingTable();
  void OpenHelp();
  void DismissClearPanel();

  const World& world() const { return world_; }
  World& world() { return world_; }
  const DrawState& drawState() const { return draw_; }
  const MenuState& menus() const { return menus_; }
  AnimationSetting animation() const { return animation_; }
  const Exploration& exploration() const { return explored_; }

 private:
  void RunMove(const Move& move);
  void PlayFrames(std::vector<Frame> frames);
  void DrawFrame(const Frame& f);
  void DrawStillView();
  void FinishMove();
  void ClearSequence();
  void FillRankingTable();
  void StairSequence(const Vec4& stairs);
  void AskToClimb(const Vec4& stairs);
  void Climb(const Vec4& stairs);
  bool BuildRandomMaze();  // false when refused: the world is unchanged
  void ShowBuild(const BuildResult& built);
  void SetMenus(const MenuState& m);
  void ApplySoundSwitches(SoundSwitches switches);
  std::string PracticeCaption() const;

  GamePorts ports_;
  World world_;
  DrawState draw_;
  Random rng_;
  Sound sound_;
  SettingsFile settings_;
  MenuState menus_;
  AnimationSetting animation_;
  GameFolders folders_;
  std::string towerPath_;
  std::vector<Frame> frames_;
  size_t frame_ = 0;
  uint64_t animationsBegun_ = 0;
  std::optional<Move> queued_;
  CrossingCache crossings_;  // rays of the last view drawn, for the next frame of the same view
  Exploration explored_;     // for the map: reset by every build
};

}  // namespace orvane
