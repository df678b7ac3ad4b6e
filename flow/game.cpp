// Start-up, shutdown and building mazes.
#include "flow/game.h"

#include "files/atomic_save.h"
#include "files/file_lock.h"
#include "files/paths.h"
#include "flow/player_words.h"
#include "flow/records.h"
#include "flow/tower_file.h"

namespace orvane {

Game::Game(GamePorts ports, GameFolders folders)
    : ports_(ports),
      sound_(ports.music, ports.waves, folders.tune, folders.effects),
      folders_(std::move(folders)),
      moves_(ports.canvas) {
  moves_.NoteShownCellsIn(&explored_.shown);
}

std::string Game::TowerPath() const { return JoinPath(folders_.progress, TowerFileName); }

void Game::Startup() {
  settings_.SetFolder(folders_.settings);
  settings_.UseWaitRoom(ports_.waits);
  RemoveLeftoverSaves(settings_.Path());
  RemoveLeftoverSaves(TowerPath());
  ReportLockInTheWay(settings_.Path());
  ReportLockInTheWay(TowerPath());
  InitWorld(world_);
}

// A lock file the game may not remove (a link, a folder, another user's) blocks every save of its
// file until the player removes it: said once now, by its own name. For the settings file that
// stands for every setting's failed save this session.
void Game::ReportLockInTheWay(const std::string& path) {
  const FileStatus lock = ClearLeftoverLock(path);
  if (lock.ok()) return;
  ports_.dialogs.Message(BoxCaption, words().LockInTheWayText(path, lock));
  if (path == settings_.Path()) settingSaves_.told.fill(true);
}

void Game::ChooseMode(Mode mode) {
  world_.mode = mode;
  if (mode != Mode::Tower) return;
  const TowerLoad load = LoadTower(TowerPath(), &ports_.waits);
  if (load.status == TowerLoadStatus::Loaded) {
    world_.floor = load.progress.floor;
    world_.towerStart = load.progress.start;
    return;
  }
  NewTowerStart(world_);
  if (load.status == TowerLoadStatus::Damaged)
    ports_.dialogs.Message(BoxCaption, words().TowerDamagedText(TowerPath(), load.keptAs, load.keepFailure));
  if (load.status == TowerLoadStatus::Unreadable)
    ports_.dialogs.Message(BoxCaption, words().TowerUnreadableText(TowerPath(), load.readFailure));
}

// A file that is not text is kept aside whole and a fresh one started. One the game cannot use at
// all is said once, so the player knows why the records read as new; that also tells of every
// setting that will not be saved.
void Game::OpenSettingsFile() {
  const SettingsFile::SetAside aside = settings_.SetAsideIfNotText();
  if (aside.reason != FileFault::None && aside.failure.ok())
    ports_.dialogs.Message(
        BoxCaption, words().SettingsKeptAsideText(settings_.Path(), FileStatus::Because(aside.reason), aside.keptAs));
  if (const FileStatus problem = settings_.Problem(); !problem.ok()) {
    ports_.dialogs.Message(BoxCaption, words().SettingsUnusableText(settings_.Path(), problem));
    settingSaves_.told.fill(true);
  }
  SetAnimation(ReadAnimationSetting(settings_));
  settingSaves_.loadedAnimation = animation();
  ApplySoundSwitches(ReadSoundSwitches(settings_));
  MenuState withHint = menus_;
  withHint.goalHintOn = ReadGoalHint(settings_);
  SetMenus(withHint);
  ApplyPalette(ReadPalette(settings_));
}

void Game::ReportSettingSave(PlayerSetting setting, const FileStatus& saved) {
  if (saved.ok() || !FirstFailedSave(settingSaves_, setting)) return;
  ports_.dialogs.Message(BoxCaption, words().SettingSaveFailedText(setting, settings_.Path(), saved));
}

void Game::Begin() {
  OpenSettingsFile();
  if (world_.mode != Mode::Practice) {
    MenuState m = menus_;
    m.createEnabled = false;
    SetMenus(m);
  }
  UpdateDirectionLabels();
  ports_.display.SetBusy(true);
  if (world_.mode != Mode::Practice) {
    FillShellAndOpenBox(world_);
    BuildRandomMaze();
    ResetToStart(world_);
  } else {
    sound_.StopTune();
    ShowBuild(BuildFigure(world_, Figure::Blank));
  }
  KeepRepeatInStep();
  Redraw();
  world_.startTime = ports_.clock.Now();
  ports_.display.SetBusy(false);
}

void Game::End() {
  FinishAnimation();
  if (settingSaves_.loadedAnimation && animation() != *settingSaves_.loadedAnimation) {
    const FileStatus saved = WriteAnimationSetting(settings_, animation());
    if (saved.ok()) settingSaves_.loadedAnimation = animation();
    ReportSettingSave(PlayerSetting::Animation, saved);
  }
  sound_.StopTune();
}

// The tune stops for the build and starts again from the beginning with the new maze. A start cell
// the generator cannot walk from (only a damaged save can hold one, and the reader rejects those)
// restarts the tower rather than hanging or crashing. A world no maze can be built in (a tower
// that is not four-dimensional) is refused with a message and left as it was.
bool Game::BuildRandomMaze() {
  sound_.StopTune();
  BuildResult built = orvane::BuildRandomMaze(world_, rng_, ports_.clock.SeedTicks());
  if (built.refusal == BuildRefusal::StartOffLattice) {
    ports_.dialogs.Message(BoxCaption, words().StartCellRefusedText(world_));
    NewTowerStart(world_);
    built = orvane::BuildRandomMaze(world_, rng_, ports_.clock.SeedTicks());
  }
  if (!built.Built()) {
    ports_.dialogs.Message(BoxCaption, words().MazeRefusedText(built.refusal, world_));
    return false;
  }
  ShowBuild(built);
  return true;
}

void Game::ShowBuild(const BuildResult& built) {
  if (!built.Built()) return;
  if (const auto caption = words().BuildCaption(built, world_)) ports_.display.SetCaption(*caption);
  ports_.display.SetGoalLabel(words().GoalText(built.goal));
  StartExploring(explored_, world_, built.goal);
  trail_.moves.clear();
  sound_.StartTune();
}

const Exploration& Game::exploration() const {
  FindShortestRoute(explored_, world_);
  return explored_;
}

void Game::SetMenus(const MenuState& m) {
  menus_ = m;
  ports_.display.SetMenus(menus_);
}

// F6 needs a random maze to repeat: a grade chosen, or a tower floor built.
void Game::KeepRepeatInStep() {
  MenuState m = menus_;
  m.repeatEnabled = world_.difficulty != 0;
  SetMenus(m);
}

}  // namespace orvane
