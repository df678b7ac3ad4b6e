// Steps and turns; their frames are paced by the window, one by one as they fall due.
#include "flow/game.h"
#include "play/clock.h"
#include "play/readouts.h"

namespace orvane {

void Game::Submit(const Move& move) {
  if (moves_.Animating()) {
    moves_.Hold(move);
    return;
  }
  RunMove(move);
}

void Game::RunMove(const Move& move) {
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
  }
  ports_.display.MapChanged();  // the map follows at once, not frame by frame
  if (frames.empty()) {
    DrawStillView();
    FinishMove();
    return;
  }
  if (moves_.Start(world_, std::move(frames))) MoveShown();  // the first frame at once
}

void Game::ShowFrameDue(size_t due) {
  if (moves_.ShowDue(world_, due)) MoveShown();
}

// The move's last frame is on screen: its sound and read-outs, then a move that waited for it.
void Game::MoveShown() {
  FinishMove();
  if (const auto next = moves_.TakeHeld()) RunMove(*next);
}

void Game::FinishAnimation() {
  if (moves_.Finish(world_)) FinishMove();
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
