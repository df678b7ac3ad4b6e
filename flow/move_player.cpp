/*
 * Plays a move's frames through one shared ray-casting state. Start resets the index, ShowDue
 * skips ahead to the frame that is due, and Finish jumps to the last frame; all three draw through
 * DrawNext, which reports when the last frame went up.
 */
#include "flow/move_player.h"

#include <algorithm>
#include <utility>

#include "view/renderers.h"

namespace orvane {

MovePlayer::MovePlayer(Canvas& canvas) : canvas_(canvas) { FillRayTables(draw_); }

void MovePlayer::DrawStill(const World& w) {
  FitBlockGrid(w, draw_, canvas_);
  DrawBlockView(w, draw_, canvas_, &crossings_, shown_);
}

bool MovePlayer::Start(const World& w, std::vector<Frame> frames) {
  frames_ = std::move(frames);
  next_ = 0;
  ++started_;
  return DrawNext(w);
}

bool MovePlayer::ShowDue(const World& w, size_t due) {
  if (!Animating() || due < next_) return false;
  // A due index past the end is clamped to the last frame: with 5 frames and due 9, frame 4 is
  // drawn.
  next_ = std::min(due, frames_.size() - 1);
  return DrawNext(w);
}

bool MovePlayer::Finish(const World& w) {
  held_.reset();
  if (!Animating()) return false;
  next_ = frames_.size() - 1;
  return DrawNext(w);
}

bool MovePlayer::DrawNext(const World& w) {
  if (!Animating()) return false;
  const Frame& f = frames_[next_++];
  draw_.view = f.view;
  draw_.glide = f.glide;
  // next_ has already advanced here, so only the last frame passes shown_ and notes cells.
  DrawBlockView(w, draw_, canvas_, &crossings_, Animating() ? nullptr : shown_);
  return !Animating();
}

void MovePlayer::Hold(const Move& move) {
  if (!held_) held_ = move;
}

std::optional<Move> MovePlayer::TakeHeld() { return std::exchange(held_, std::nullopt); }

}  // namespace orvane
