// Reaching the goal of a practice maze.
#include "flow/game.h"
#include "flow/records.h"

namespace orvane {

void Game::ClearSequence() {
  const double elapsed = ports_.clock.Now() - world_.StartTime;
  ports_.window.ShowClearPanel(ClearTimeText(elapsed));
  sound_.StopMidi();
  ports_.beep.Beep();
  const ClearRecord record = RecordClear(ini_, ports_.dialogs, world_.DimLevel, world_.Difficulty, elapsed);
  if (record.saveFailed)
    ports_.dialogs.Message("Orvane", RecordSaveFailedText(ini_));
  if (record.newRecord) ShowRankingTable();
}

}  // namespace orvane
