// Reaching the goal of a practice maze.
#include "flow/game.h"
#include "flow/player_words.h"
#include "flow/records.h"

namespace orvane {

void Game::ClearSequence() {
  const double elapsed = ports_.clock.Now() - world_.startTime;
  ports_.display.ShowClearPanel(words().ClearTimeText(elapsed));
  sound_.StopTune();
  ports_.beep.Beep();
  if (!world_.grade) return;  // only random mazes have a goal, and those have a grade
  const ClearRecord record = RecordClear(settings_, ports_.dialogs, words(), world_.dimension, *world_.grade, elapsed);
  if (!record.saveFailure.ok())
    ports_.dialogs.Message(BoxCaption, words().RecordSaveFailedText(settings_.Path(), record.saveFailure));
  if (record.newRecord) FillRankingTable();
}

}  // namespace orvane
