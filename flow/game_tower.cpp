// The tower's staircase: the ending after floor 99, the question, the climb.
#include "flow/game.h"
#include "flow/tower_file.h"

namespace orvane {

void Game::StairSequence(const Vec4& stairs) {
  if (world_.Floor == 99) {
    sound_.StopMidi();
    ports_.window.PlayEnding([this, stairs] { AskToClimb(stairs); });
    return;
  }
  AskToClimb(stairs);
}

void Game::AskToClimb(const Vec4& stairs) {
  if (ports_.dialogs.YesNo("Orvane", "次の階へ向かう階段がある。\r\r登りますか？")) Climb(stairs);
  else ports_.window.HideClearPanel();
}

// The progress file is written before anything changes: if it cannot be written the player
// stays on this floor and the old file is left as it was.
void Game::Climb(const Vec4& stairs) {
  if (world_.Floor >= 32767) {
    ports_.dialogs.Message("Orvane", "これより上の階はありません。");
    return;
  }
  const auto previousStart = world_.StartState;
  SnapshotStart(world_, stairs);
  const TowerProgress progress{static_cast<int16_t>(world_.Floor + 1), world_.StartState};
  std::string error;
  if (!SaveTower(towerPath_, progress, error)) {
    world_.StartState = previousStart;
    ports_.dialogs.Message("Orvane", "進行状況を保存できなかったため、この階にとどまります。\n" + error);
    ports_.window.HideClearPanel();
    return;
  }
  world_.Floor = progress.Floor;
  mnuFMRe_Click();
  world_.Pos = stairs;
  DrawScreen();
}

}  // namespace orvane
