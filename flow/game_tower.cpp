// The tower's staircase: the ending after floor 99, the question, the climb.
#include "flow/game.h"
#include "flow/tower_file.h"

namespace orvane {

void Game::StairSequence(const Vec4& stairs) {
  if (world_.floor == 99) {
    sound_.StopTune();
    ports_.display.PlayEnding([this, stairs] { AskToClimb(stairs); });
    return;
  }
  AskToClimb(stairs);
}

void Game::AskToClimb(const Vec4& stairs) {
  if (ports_.dialogs.YesNo("Orvane", "次の階へ向かう階段がある。\r\r登りますか？")) Climb(stairs);
  else ports_.display.HideClearPanel();
}

// The progress file is written before anything changes: if it cannot be written the player
// stays on this floor and the old file is left as it was.
void Game::Climb(const Vec4& stairs) {
  if (world_.floor >= 32767) {
    ports_.dialogs.Message("Orvane", "これより上の階はありません。");
    return;
  }
  const TowerStart previousStart = world_.towerStart;
  SnapshotStart(world_, stairs);
  const TowerProgress progress{static_cast<int16_t>(world_.floor + 1), world_.towerStart};
  std::string error;
  if (!SaveTower(towerPath_, progress, error)) {
    world_.towerStart = previousStart;
    ports_.dialogs.Message("Orvane", "進行状況を保存できなかったため、この階にとどまります。\n" + error);
    ports_.display.HideClearPanel();
    return;
  }
  world_.floor = progress.floor;
  RebuildSameKind();
  world_.position = stairs;
  Redraw();
}

}  // namespace orvane
