// The tower's staircase: the ending after the last floor of the climb, the question, the climb.
#include <limits>

#include "flow/ending.h"
#include "flow/game.h"
#include "flow/player_words.h"
#include "flow/tower_file.h"

namespace orvane {

void Game::StairSequence(const Vec4& stairs) {
  if (world_.floor == EndingFloor) {
    sound_.StopTune();
    ports_.display.PlayEnding([this, stairs] { AskToClimb(stairs); });
    return;
  }
  AskToClimb(stairs);
}

void Game::AskToClimb(const Vec4& stairs) {
  if (ports_.dialogs.YesNo(BoxCaption, words().ClimbQuestion())) Climb(stairs);
  else ports_.display.HideClearPanel();
}

// The progress file is written before anything changes: if it cannot be written the player
// stays on this floor and the old file is left as it was.
void Game::Climb(const Vec4& stairs) {
  if (world_.floor >= std::numeric_limits<decltype(world_.floor)>::max()) {
    ports_.dialogs.Message(BoxCaption, words().TopFloorText());
    return;
  }
  const TowerStart previousStart = world_.towerStart;
  SnapshotStart(world_, stairs);
  const TowerProgress progress{static_cast<int16_t>(world_.floor + 1), world_.towerStart};
  if (const FileStatus saved = SaveTower(TowerPath(), progress, &ports_.waits); !saved.ok()) {
    world_.towerStart = previousStart;
    ports_.dialogs.Message(BoxCaption, words().TowerSaveFailedText(TowerPath(), saved));
    ports_.display.HideClearPanel();
    return;
  }
  world_.floor = progress.floor;
  RebuildSameKind();
  world_.position = stairs;
  Redraw();
}

}  // namespace orvane
