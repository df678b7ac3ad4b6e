// The game window's menu commands.
#include "flow/game.h"
#include "flow/player_words.h"
#include "flow/records.h"

namespace orvane {

// The tower is always four-dimensional: its menu item is off there, and the game holds to it too.
void Game::SelectDimension(Dimension dimension) {
  if (world_.mode == Mode::Practice) world_.dimension = dimension;
}

void Game::NewRandomMaze(Grade grade) {
  ports_.display.SetClockRunning(false);
  world_.grade = grade;
  world_.difficulty = GradeDifficulty(grade);
  KeepRepeatInStep();
  RebuildSameKind();
}

void Game::RebuildSameKind() {
  if (world_.difficulty == 0) return;  // no grade chosen yet: F6 does nothing
  FinishAnimation();
  ports_.display.SetBusy(true);
  if (!BuildRandomMaze()) {
    ports_.display.SetBusy(false);
    return;
  }
  ReturnToStart();
  Redraw();
  ports_.display.SetBusy(false);
  ports_.display.HideClearPanel();
  if (world_.mode == Mode::Practice) {
    ports_.display.SetCaption(words().PracticeCaption(world_.dimension, world_.grade));
    ports_.display.SetClockRunning(true);
  }
  world_.startTime = ports_.clock.Now();
  KeepRepeatInStep();  // a tower floor sets its own difficulty
}

void Game::ReturnToStart() {
  FinishAnimation();
  ResetToStart(world_);
  NoteStandingOn(explored_, world_.position);
  trail_.moves.clear();  // the moves led elsewhere
  Redraw();
}

void Game::NewFigure(Figure figure) {
  FinishAnimation();
  ports_.display.SetBusy(true);
  ports_.display.SetClockRunning(false);
  sound_.StopTune();
  const BuildResult built = BuildFigure(world_, figure);
  if (!built.Built()) {
    ports_.display.SetBusy(false);
    ports_.dialogs.Message(BoxCaption, words().FigureRefusedText(world_));
    return;
  }
  ShowBuild(built);
  ports_.display.SetBusy(false);
  ports_.display.HideClearPanel();
  ports_.display.SetClockRunning(true);
  world_.startTime = ports_.clock.Now();
  world_.position = PracticeStartCell;
  world_.facing = IdentityDir();
  Redraw();
}

void Game::SetAnimation(AnimationSetting animation) {
  FinishAnimation();
  MenuState m = menus_;
  m.animationChecked = animation.MenuItem();
  SetMenus(m);
  Redraw();
}

void Game::SetMusicOn(bool on) {
  ApplySoundSwitches({on, sound_.EffectsOn()});
  ReportSettingSave(PlayerSetting::Music, WriteSoundSwitch(settings_, SoundSwitch::Music, on));
}

void Game::SetEffectsOn(bool on) {
  ApplySoundSwitches({sound_.MusicOn(), on});
  ReportSettingSave(PlayerSetting::Effects, WriteSoundSwitch(settings_, SoundSwitch::Effects, on));
}

void Game::ApplySoundSwitches(SoundSwitches switches) {
  sound_.SetMusicOn(switches.music);
  sound_.SetEffectsOn(switches.effects);
  MenuState m = menus_;
  m.musicOn = switches.music;
  m.effectsOn = switches.effects;
  SetMenus(m);
}

void Game::SetGoalHint(bool on) {
  MenuState m = menus_;
  m.goalHintOn = on;
  SetMenus(m);
  ReportSettingSave(PlayerSetting::GoalHint, WriteGoalHint(settings_, on));
  ports_.display.MapChanged();
}

void Game::SetPalette(PaletteKind kind) {
  ApplyPalette(kind);
  Redraw();
  ReportSettingSave(PlayerSetting::Palette, WritePalette(settings_, kind));
}

void Game::ApplyPalette(PaletteKind kind) {
  MenuState m = menus_;
  m.paletteChecked = static_cast<int>(kind);
  SetMenus(m);
  world_.paletteColours = PaletteOf(kind).maze;
}

void Game::SaveLanguage(const std::string& code) {
  ReportSettingSave(PlayerSetting::Language, WriteLanguage(settings_, code));
}

void Game::SaveKeys(const KeyBindings& keys) {
  ReportSettingSave(PlayerSetting::Keys, WriteKeyBindings(settings_, keys));
}

void Game::ToggleMark(const Vec4& cell) {
  orvane::ToggleMark(explored_, world_, cell);
  ports_.display.MapChanged();
}

void Game::OpenRankingTable() {
  if (ports_.display.RaiseRanking()) return;
  // The table's defaults go into the file once, in one change; where they cannot, the table shows
  // them all the same, and no setting of the player's is lost.
  (void)WriteRankingDefaults(settings_);
  FillRankingTable();
}

// Reading the records never writes.
void Game::FillRankingTable() {
  const RankingTable table = LoadRanking(settings_);
  ports_.display.ShowRanking(table.times, table.names);
}

// The desktop shows the page; where it cannot (no browser, no handler, no page), the game shows
// the same file in a window of its own.
void Game::OpenHelp() {
  ports_.shell.Open(folders_.helpPage, [this] { ports_.display.ShowHelpPage(folders_.helpPage); });
}

void Game::DismissClearPanel() { ports_.display.HideClearPanel(); }

}  // namespace orvane
