// Steps, turns and keys of the game object; frames are played by the window's timer.
#include "flow/game.h"
#include "play/clock.h"
#include "play/keypad.h"
#include "play/readouts.h"
#include "view/render.h"

namespace orvane {

void Game::Ahead_Click(int16_t index) { Submit({Command::Step, index}); }

void Game::Rot_Click(int16_t index) { Submit({Command::Turn, index}); }

void Game::Form_KeyDown(int32_t keyCode, int32_t shiftMask) {
  const KeyAction a = KeyDispatch(keyCode, shiftMask);
  if (a.kind == KeyAction::Step) Ahead_Click(a.index);
  else if (a.kind == KeyAction::Turn) Rot_Click(a.index);
}

// While frames are playing, only the first command that arrives is kept; AdvanceFrame runs it
// after the move's last frame.
void Game::Submit(const Command& c) {
  if (Animating()) {
    if (!queued_) queued_ = c;  // one command deep; keys repeating meanwhile are dropped
    return;
  }
  RunCommand(c);
}

void Game::RunCommand(const Command& c) {
  // -1 when NoAnimation() holds, otherwise the drawing state's AnimLevel; both planners take the
  // same level.
  const int32_t level = NoAnimation() ? -1 : draw_.AnimLevel;
  std::vector<Frame> frames;
  if (c.kind == Command::Step) {
    StepPlan plan = PlanStep(world_, c.index, level);
    // A bump returns before FinishMove, so no move sound plays and the direction and position
    // readouts stay as they were.
    if (plan.kind == StepKind::Bump) {
      sound_.PlayWave(BumpSound);
      return;
    }
    if (plan.kind == StepKind::Goal) {
      // A goal step hands over to ClearSequence when PlayMode is 0 and to StairSequence with the
      // plan's target otherwise; neither path runs FinishMove here.
      if (world_.PlayMode == 0) ClearSequence();
      else StairSequence(plan.target);
      return;
    }
    frames = std::move(plan.frames);
  } else {
    frames = PlanTurn(world_, c.index, level);
  }
  // A plan with no frames is drawn at once and finished without going through the frame queue.
  if (frames.empty()) {
    DrawView(4);
    FinishMove();
    return;
  }
  PlayFrames(std::move(frames));
}

void Game::PlayFrames(std::vector<Frame> frames) {
  frames_ = std::move(frames);
  frame_ = 0;
  AdvanceFrame();  // the first frame at once, the rest paced by the window
}

void Game::AdvanceFrame() {
  if (!Animating()) return;
  DrawFrame(frames_[frame_++]);
  if (Animating()) return;
  // The move is finished before the queued command runs, so its sound and readouts come first.
  FinishMove();
  if (queued_) {
    const Command next = *queued_;
    // Reset before RunCommand, so a command submitted while the next one animates can be queued,
    // and this one is not run a second time.
    queued_.reset();
    RunCommand(next);
  }
}

void Game::FinishAnimation() {
  // Dropped first, so skipping ahead never starts another move; then only the last frame is drawn,
  // which finishes the move.
  queued_.reset();
  if (!Animating()) return;
  frame_ = frames_.size() - 1;
  AdvanceFrame();
}

void Game::DrawFrame(const Frame& f) {
  ApplyFrame(draw_, f);
  DrawSmooth(world_, draw_, ports_.canvas);
}

void Game::FinishMove() {
  sound_.PlayWave(MoveSound);
  ExpDirection();
  ShowPosition();
}

void Game::ExpDirection() {
  const DirectionReadout r = orvane::ExpDirection(world_);
  ports_.window.SetDirection(r.text, r.swatch3, r.swatch6);
}

void Game::ShowPosition() { ports_.window.SetPositionText(PositionText(world_, ports_.window.OuterWidthTwips())); }

void Game::Timer1_Timer() { ports_.window.SetClockText(ClockText(ports_.clock.Now() - world_.StartTime)); }

}  // namespace orvane
