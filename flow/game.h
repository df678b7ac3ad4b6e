// The game object: owns the world state, the settings and progress files, the move player and the
// ports; runs the player's moves, the menus, clearing and the tower. No Qt here: the window turns
// its events into the calls below and shows what it is told through the GameDisplay port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "flow/game_folders.h"
#include "flow/key_settings.h"
#include "flow/move_player.h"
#include "flow/palette_setting.h"
#include "flow/player_words.h"
#include "flow/records.h"
#include "flow/setting_saves.h"
#include "flow/undo_trail.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/game_display.h"
#include "platform/translator.h"
#include "platform/wait_room.h"
#include "play/animation.h"
#include "play/moves.h"
#include "sound/sound.h"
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
  const Translator& translator;
  WaitRoom& waits;  // where waits for another running game's lock on a shared file are spent
};

class Game {
 public:
  Game(GamePorts ports, GameFolders folders);
  // The move player keeps a pointer into the exploration record: a game is never copied.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Before the title: the settings file's place, leftovers of interrupted saves removed (a lock file
  // in the way that the game may not remove is said), the world set up (orientation, turn table,
  // 4-D, title pending).
  void Startup();
  // The title's choice; the tower reads the progress file.
  void ChooseMode(Mode mode);
  // Play begins (the game window is up): a settings file that is not text is kept aside, the saved
  // settings come back, "作成" is off in the tower, and the first maze is built, drawn and timed.
  void Begin();
  // Play ends: the animation setting is saved if the player changed it, and the tune stops.
  void End();

  // A step or turn runs now, or waits (one deep) behind a running animation.
  void Submit(const Move& move);
  // Takes the last step or turn back, animated like a move and counted as one; again, the one
  // before. Nothing when there is none (in a new maze, or back at the start).
  void Undo();
  bool CanUndo() const { return !trail_.moves.empty(); }
  // The move player, for the pacer: whether a move is animating, frames drawn, moves started.
  const MovePlayer& moves() const { return moves_; }
  // Draws frame `due` of the running animation (or its last), skipping the ones before it that
  // were not drawn yet; nothing when it is already on screen. The last one finishes the move.
  void ShowFrameDue(size_t due);
  // Draws the rest of a running animation at once (before a menu command).
  void FinishAnimation();
  // The clock label: the time since the maze was built.
  void ShowElapsedTime();
  void RestartTuneIfEnded() { sound_.RestartTuneIfEnded(); }
  // The whole picture again (a new size, a new renderer), with both read-outs and the map.
  void Redraw();

  // Menus.
  void SelectDimension(Dimension dimension);
  void NewRandomMaze(Grade grade);
  void RebuildSameKind();
  void ReturnToStart();
  void NewFigure(Figure figure);
  void SetAnimation(AnimationSetting animation);
  // "音楽" and "効果音": kept in the settings file at once. A failed save of a setting is said once
  // a session.
  void SetMusicOn(bool on);
  void SetEffectsOn(bool on);
  // "ゴールの方向": the map's status line tells where the goal lies; kept in the settings file.
  void SetGoalHint(bool on);
  // Shows everything in a palette at once, and keeps the choice.
  void SetPalette(PaletteKind kind);
  // The language of the next start, "ja" or "en": kept in the settings file.
  void SaveLanguage(const std::string& code);
  // The player's keys of the main keyboard, as the settings file holds them, and their saving.
  KeyBindings StoredKeys() const { return ReadKeyBindings(settings_); }
  void SaveKeys(const KeyBindings& keys);
  // The player's marks on the map: on the player's cell, or on any cell of the maze.
  void ToggleMarkHere() { ToggleMark(world_.position); }
  void ToggleMark(const Vec4& cell);
  void OpenRankingTable();
  void OpenHelp();
  void DismissClearPanel();

  // The game's words, in the player's language.
  Words words() const { return Words(ports_.translator); }
  const World& world() const { return world_; }
  World& world() { return world_; }
  const MenuState& menus() const { return menus_; }
  const Palette& palette() const { return PaletteOf(static_cast<PaletteKind>(menus_.paletteChecked)); }
  // The animation setting is the one the menu has checked.
  AnimationSetting animation() const { return AnimationSetting::FromMenuItem(menus_.animationChecked); }
  // The map's record; its shortest route is worked out on the first asking after a build, so
  // that no maze's first frame waits for it.
  const Exploration& exploration() const;
  // Marks in `shown` the cells a still view of `w` shows with the renderer in use, without
  // drawing: what a turn in place would show.
  void NoteCellsAStillViewShows(const World& w, std::vector<uint8_t>& shown) const;

 private:
  std::string TowerPath() const;
  void RunMove(const Move& move, bool undoing = false);
  void RecordShownCells();
  void MoveShown();
  void DrawStillView();
  void FinishMove();
  void UpdateDirectionLabels();
  void UpdateReadouts();
  void ClearSequence();
  void FillRankingTable();
  void StairSequence(const Vec4& stairs);
  void AskToClimb(const Vec4& stairs);
  void Climb(const Vec4& stairs);
  bool BuildRandomMaze();  // false when refused: the world is unchanged
  void ShowBuild(const BuildResult& built);
  void SetMenus(const MenuState& m);
  void KeepRepeatInStep();
  void ApplySoundSwitches(SoundSwitches switches);
  void ApplyPalette(PaletteKind kind);
  void OpenSettingsFile();
  void ReportSettingSave(PlayerSetting setting, const FileStatus& saved);
  void ReportLockInTheWay(const std::string& path);

  GamePorts ports_;
  World world_;
  Random rng_;
  Sound sound_;
  SettingsFile settings_;
  MenuState menus_;
  GameFolders folders_;
  MovePlayer moves_;
  mutable Exploration explored_;  // for the map: reset by every build, the route found when asked
  SettingSaves settingSaves_;
  UndoTrail trail_;
};

}  // namespace orvane
