// Steps, turns and keys; frames are played one per display refresh by the window.
#include <algorithm>

#include "flow/game.h"
#include "play/clock.h"
#include "play/keypad.h"
#include "play/readouts.h"
#include "view/renderers.h"

namespace orvane {

void Game::PressKeypad(int digit, bool modifierHeld) {
  if (const auto move = KeypadMove(digit, modifierHeld)) Submit(*move);
}

void Game::Submit(const Move& move) {
  if (Animating()) {
    if (!queued_) queued_ = move;  // one move deep; keys repeating meanwhile are dropped
    return;
  }
  RunMove(move);
}

void Game::RunMove(const Move& move) {
  std::vector<Frame> frames;
  if (const auto* direction = std::get_if<StepDirection>(&move)) {
    StepPlan plan = PlanStep(world_, *direction, animation_);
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
    frames = PlanTurn(world_, std::get<TurnId>(move), animation_);
  }
  ports_.display.MapChanged();  // the map follows at once, not frame by frame
  if (frames.empty()) {
    DrawStillView();
    FinishMove();
    return;
  }
  PlayFrames(std::move(frames));
}

void Game::PlayFrames(std::vector<Frame> frames) {
  frames_ = std::move(frames);
  frame_ = 0;
  ++animationsBegun_;
  AdvanceFrame();  // the first frame at once, the rest paced by the window
}

void Game::ShowFrameDue(size_t due) {
  if (!Animating() || due < frame_) return;
  frame_ = std::min(due, frames_.size() - 1);
  AdvanceFrame();
}

void Game::AdvanceFrame() {
  if (!Animating()) return;
  DrawFrame(frames_[frame_++]);
  if (Animating()) return;
  FinishMove();
  if (queued_) {
    const Move next = *queued_;
    queued_.reset();
    RunMove(next);
  }
}

void Game::FinishAnimation() {
  queued_.reset();
  if (!Animating()) return;
  frame_ = frames_.size() - 1;
  AdvanceFrame();
}

void Game::DrawFrame(const Frame& f) {
  draw_.view = f.view;
  draw_.glide = f.glide;
  DrawBlockView(world_, draw_, ports_.canvas, &crossings_);
}

void Game::FinishMove() {
  sound_.PlayEffect(MoveSound);
  UpdateDirectionLabels();
  UpdatePositionLabel();
}

void Game::UpdateDirectionLabels() {
  const DirectionReadout r = DirectionLabels(world_);
  ports_.display.SetDirectionLabels(r.text, r.swatch3, r.swatch6);
}

void Game::UpdatePositionLabel() {
  ports_.display.SetPositionText(PositionText(world_, ports_.display.OuterWidthTwips()));
}

void Game::TickClock() { ports_.display.SetClockText(ClockText(ports_.clock.Now() - world_.startTime)); }

}  // namespace orvane
