// Start-up, shutdown and building mazes.
#include "flow/game.h"

#include "files/atomic_save.h"
#include "files/paths.h"
#include "flow/records.h"
#include "flow/tower_file.h"
#include "view/renderers.h"

namespace orvane {

Game::Game(GamePorts ports, GameFolders folders)
    : ports_(ports),
      sound_(ports.music, ports.waves, folders.tune, folders.effects),
      folders_(std::move(folders)),
      towerPath_(JoinPath(folders_.progress, TowerFileName)) {}

void Game::Startup() {
  settings_.SetFolder(folders_.settings);
  RemoveLeftoverSaves(settings_.Path());
  RemoveLeftoverSaves(towerPath_);
  InitWorld(world_);
}

void Game::ChooseMode(Mode mode) {
  world_.mode = mode;
  if (mode != Mode::Tower) return;
  const TowerLoad load = LoadTower(towerPath_);
  if (load.status == TowerLoadStatus::Loaded) {
    world_.floor = load.progress.floor;
    world_.towerStart = load.progress.start;
    return;
  }
  NewTowerStart(world_);
  if (load.status == TowerLoadStatus::Damaged) ports_.dialogs.Message("Orvane", load.message);
}

void Game::WindowShown() {
  SetAnimation(ReadAnimationSetting(settings_));
  ApplySoundSwitches(ReadSoundSwitches(settings_));
  // Said once, so the player knows why the records read as new and nothing will be kept.
  if (const std::string problem = settings_.Problem(); !problem.empty())
    ports_.dialogs.Message("Orvane", "設定ファイル「" + settings_.Path() + "」を読み込めません (" + problem +
                                         ")。\nこのファイルは変更せず、設定と記録は保存しません。");
  if (world_.mode != Mode::Practice) {
    MenuState m = menus_;
    m.createEnabled = false;
    SetMenus(m);
  }
  FillRayTables(draw_);
}

void Game::BuildFirstMaze() {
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
  Redraw();
  world_.startTime = ports_.clock.Now();
  ports_.display.SetBusy(false);
}

void Game::WindowClosing() {
  FinishAnimation();
  WriteAnimationSetting(settings_, animation_);
  sound_.StopTune();
}

// The tune stops for the build and starts again from the beginning with the new maze. A start cell
// the generator cannot walk from (only a damaged save can hold one, and the reader rejects those)
// restarts the tower rather than hanging or crashing. A world no maze can be built in (a tower
// that is not four-dimensional) is refused with a message and left as it was.
bool Game::BuildRandomMaze() {
  BuildResult built;
  try {
    sound_.StopTune();
    built = orvane::BuildRandomMaze(world_, rng_, ports_.clock.SeedTicks());
  } catch (const BadStartCell& e) {
    ports_.dialogs.Message("Orvane", std::string("スタート地点が不正なため、1階からやり直します。\n") + e.what());
    NewTowerStart(world_);
    built = orvane::BuildRandomMaze(world_, rng_, ports_.clock.SeedTicks());
  } catch (const BuildRefused& e) {
    ports_.dialogs.Message("Orvane", std::string("この条件では迷路を作れません。\n") + e.what());
    return false;
  }
  ShowBuild(built);
  return true;
}

void Game::ShowBuild(const BuildResult& built) {
  if (!built.caption.empty()) ports_.display.SetCaption(built.caption);
  ports_.display.SetGoalLabel(built.goalText);
  StartExploring(explored_, world_);
  sound_.StartTune();
}

void Game::SetMenus(const MenuState& m) {
  menus_ = m;
  ports_.display.SetMenus(menus_);
}

}  // namespace orvane
