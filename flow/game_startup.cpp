/*
 * Sets the game up and shuts it down: the constructor wires the ports and the sound, Startup
 * points the settings file at the program folder and initialises the world, ChooseMode loads tower
 * progress, Form_Load applies the stored animation and the menus, and BuildFirstMaze draws the
 * first picture. Startup has to come before Form_Load, because Form_Load reads the animation
 * setting through ini_.
 */
#include "flow/game.h"
#include "flow/records.h"
#include "flow/tower_file.h"
#include "view/render.h"
#include "world/builders.h"

namespace orvane {

Game::Game(GamePorts ports, std::string programDir, std::string workDir)
    : ports_(ports),
      sound_(ports.music, ports.waves, ports.shell, std::move(programDir)),
      workDir_(std::move(workDir)),
      towerPath_(JoinPath(workDir_, "tower")) {}

void Game::Startup() {
  ini_.SetIniPath(sound_.ProgramDir());
  InitWorld(world_);
}

void Game::ChooseMode(int16_t mode) {
  world_.PlayMode = mode;
  // Only mode 1 reads the tower file; every other mode keeps the world as InitWorld left it.
  if (mode != 1) return;
  const TowerLoad load = LoadTower(towerPath_);
  if (load.status == TowerLoadStatus::Loaded) {
    world_.Floor = load.progress.Floor;
    world_.StartState = load.progress.StartState;
    return;
  }
  // Any load status other than Loaded restarts the tower, but only Damaged shows the loader's
  // message.
  NewTowerStart(world_);
  if (load.status == TowerLoadStatus::Damaged) ports_.dialogs.Message("Orvane", load.message);
}

void Game::Form_Load() {
  // The stored setting counts from 0 and the menu items from 1.
  mnuAnimation_Click(static_cast<int16_t>(ReadAnimationSetting(ini_) + 1));
  if (world_.PlayMode != 0) {
    MenuState m = menus_;
    m.createEnabled = false;
    SetMenus(m);
  }
  FillTrigTables(draw_);
}

void Game::BuildFirstMaze() {
  ExpDirection();
  ports_.window.SetBusy(true);
  if (world_.PlayMode != 0) {
    FillShellAndOpenBox(world_);
    BuildMaze();
    ResetToStart(world_);
  } else {
    MakeFigure(world_, "Blank", sound_, ports_.window);
  }
  DrawScreen();
  // The clock starts only once the picture is drawn, so building the maze costs the player no
  // time.
  world_.StartTime = ports_.clock.Now();
  ports_.window.SetBusy(false);
}

void Game::Form_Unload() {
  FinishAnimation();
  WriteAnimationSetting(ini_, draw_.AnimLevel);
  sound_.StopMidi();
}

// MakeMaze with a guard: a start cell the generator cannot walk from (only a damaged save can
// hold one, and the reader rejects those) restarts the tower rather than hanging or crashing.
void Game::BuildMaze() {
  try {
    MakeMaze(world_, rng_, sound_, ports_.window, ports_.clock.SeedTicks());
  } catch (const BadStartCell& e) {
    ports_.dialogs.Message("Orvane", std::string("スタート地点が不正なため、1階からやり直します。\n") + e.what());
    NewTowerStart(world_);
    MakeMaze(world_, rng_, sound_, ports_.window, ports_.clock.SeedTicks());
  }
}

void Game::SetMenus(const MenuState& m) {
  menus_ = m;
  ports_.window.SetMenus(menus_);
}

}  // namespace orvane
