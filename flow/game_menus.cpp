// The game window's menu handlers.
#include "about/version_info.h"
#include "flow/game.h"
#include "flow/grades.h"
#include "flow/records.h"
#include "world/builders.h"

namespace orvane {

std::string Game::PracticeCaption() const {
  return std::to_string(world_.DimLevel + 1) + "次元迷路：難易度 " + GradeCaptions[(world_.Difficulty + 1) / 2 - 1];
}

void Game::mnuFile_Click() {
  MenuState m = menus_;
  m.repeatEnabled = world_.Difficulty != 0;
  SetMenus(m);
}

void Game::mnuFMJJigen_Click(int16_t index) { world_.DimLevel = index; }

void Game::mnuFMMake_Click(int16_t index) {
  if (index < 1 || index > 4) return;
  ports_.window.SetClockRunning(false);
  world_.Difficulty = static_cast<int16_t>(2 * index - 1);
  mnuFMRe_Click();
}

void Game::mnuFMRe_Click() {
  if (world_.Difficulty == 0) return;  // no grade chosen yet: F6 does nothing
  FinishAnimation();
  ports_.window.SetBusy(true);
  BuildMaze();
  mnuFMStart_Click();
  DrawScreen();
  ports_.window.SetBusy(false);
  ports_.window.HideClearPanel();
  if (world_.PlayMode == 0) {
    ports_.window.SetCaption(PracticeCaption());
    ports_.window.SetClockRunning(true);
  }
  world_.StartTime = ports_.clock.Now();
  mnuFile_Click();  // keep F6 in step with the grade just chosen
}

void Game::mnuFMStart_Click() {
  FinishAnimation();
  ResetToStart(world_);
  DrawScreen();
}

void Game::mnuFZZukei_Click(int16_t index) {
  FinishAnimation();
  ports_.window.SetBusy(true);
  ports_.window.SetClockRunning(false);
  if (index == 0) MakeFigure(world_, "Blank", sound_, ports_.window);
  else if (index == 1) MakeFigure(world_, "Circle", sound_, ports_.window);
  ports_.window.SetBusy(false);
  ports_.window.HideClearPanel();
  ports_.window.SetClockRunning(true);
  world_.StartTime = ports_.clock.Now();
  world_.Pos = {4, 4, 4, 4};
  world_.Dir = IdentityDir();
  DrawScreen();
}

void Game::mnuAnimation_Click(int16_t index) {
  FinishAnimation();
  MenuState m = menus_;
  m.animationChecked = index;
  SetMenus(m);
  draw_.AnimLevel = index - 1;
  DrawScreen();
}

void Game::mnuHRanking_Click() {
  if (ports_.window.RaiseRanking()) return;
  ShowRankingTable();
}

void Game::ShowRankingTable() {
  const RankingTable table = LoadRanking(ini_);
  ports_.window.ShowRanking(table.times, table.names);
}

void Game::mnuHHelp_Click() { ports_.shell.Open(HelpPageTarget(workDir_)); }

void Game::picClear_Click() { ports_.window.HideClearPanel(); }

}  // namespace orvane
