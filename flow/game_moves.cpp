// Steps and turns; their frames are paced by the window, one by one as they fall due.
#include <utility>

#include "flow/game.h"
#include "play/clock.h"
#include "play/neighbour_moves.h"
#include "play/readouts.h"

namespace orvane {

void Game::Submit(const Move& move) {
  if (moves_.Animating()) {
    if (!trail_.undoHeld) moves_.Hold(move);  // one deep: what comes meanwhile is dropped
    return;
  }
  RunMove(move);
}

// During an animation the undo waits for it, one deep like a move.
void Game::Undo() {
  if (moves_.Animating()) {
    if (!moves_.Holding()) trail_.undoHeld = true;
    return;
  }
  if (trail_.moves.empty()) return;
  const Move back = ReverseOf(world_, trail_.moves.back());
  trail_.moves.pop_back();
  RunMove(back, true);
}

void Game::RunMove(const Move& move, bool undoing) {
  std::vector<Frame> frames;
  if (const auto* direction = std::get_if<StepDirection>(&move)) {
    StepPlan plan = PlanStep(world_, *direction, animation());
    if (plan.kind == StepKind::Bump) {
      sound_.PlayEffect(BumpSound);
      return;
    }
    if (plan.kind == StepKind::Goal) {
      NoteGoalReached(explored_);
      ports_.display.MapChanged();
      if (world_.mode == Mode::Practice) ClearSequence();
      else StairSequence(plan.target);
      return;
    }
    frames = std::move(plan.frames);
    NoteStep(explored_, world_.position);
  } else {
    frames = PlanTurn(world_, std::get<TurnId>(move), animation());
    NoteTurn(explored_);
  }
  if (!undoing) trail_.moves.push_back(move);
  if (frames.empty()) {
    DrawStillView();
    CountShown(explored_);
    ports_.display.MapChanged();
    FinishMove();
    return;
  }
  const bool last = moves_.Start(world_, std::move(frames));  // the first frame at once
  ports_.display.MapChanged();                                // after it: the map follows the move, not frame by frame
  if (last) MoveShown();
}

void Game::ShowFrameDue(size_t due) {
  if (moves_.ShowDue(world_, due)) MoveShown();
}

// The move's last frame is on screen: what it showed goes on the map, its sound and read-outs
// follow, then a move that waited for it.
void Game::MoveShown() {
  RecordShownCells();
  FinishMove();
  if (std::exchange(trail_.undoHeld, false)) Undo();
  else if (const auto next = moves_.TakeHeld()) RunMove(*next);
}

void Game::FinishAnimation() {
  trail_.undoHeld = false;  // forgotten with a waiting move
  if (moves_.Finish(world_)) {
    RecordShownCells();
    FinishMove();
  }
}

// The still picture just drawn wrote what it showed into the record: the map is told if that is
// more than before.
void Game::RecordShownCells() {
  if (CountShown(explored_)) ports_.display.MapChanged();
}

void Game::FinishMove() {
  sound_.PlayEffect(MoveSound);
  UpdateReadouts();
}

void Game::UpdateDirectionLabels() {
  const DirectionReadout r = DirectionLabels(world_);
  ports_.display.SetDirectionLabels(words().DirectionTexts(r), r.swatch3, r.swatch6);
}

void Game::UpdateReadouts() {
  UpdateDirectionLabels();
  ports_.display.SetPositionText(PositionText(world_));
}

void Game::ShowElapsedTime() { ports_.display.SetClockText(ClockText(ports_.clock.Now() - world_.startTime)); }

}  // namespace orvane
