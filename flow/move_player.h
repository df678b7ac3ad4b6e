// Plays the frames of a step or turn on the canvas: the first at once, each later one when the
// window says it is due (it paces them by the clock). A move that arrives meanwhile waits, one
// deep. Owns what the ray-caster needs from frame to frame: the drawing variables and the kept
// crossing orders of the rays.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "play/motion.h"
#include "play/moves.h"
#include "view/draw_state.h"
#include "view/ray_frame.h"
#include "world/world.h"

namespace orvane {

class MovePlayer {
 public:
  explicit MovePlayer(Canvas& canvas);

  const DrawState& drawing() const { return draw_; }
  // Where still pictures (a move's last frame, a picture drawn again) note the cells they showed,
  // by linear index; the in-between frames note nothing.
  void NoteShownCellsIn(std::vector<uint8_t>* shown) { shown_ = shown; }

  // A still ray-cast picture of the player's facing, the block grid fitted to the canvas.
  void DrawStill(const World& w);

  // Starts a move's frames and draws the first. True when that was its last frame as well.
  bool Start(const World& w, std::vector<Frame> frames);
  bool Animating() const { return next_ < frames_.size(); }
  size_t FramesDrawn() const { return next_; }
  // Counts the moves started, so a pacer sees a waiting move begin.
  uint64_t MovesStarted() const { return started_; }
  // Draws frame `due` (or the last one), skipping the ones before it not drawn yet; nothing when
  // it is on screen already. True when the move's last frame was drawn now.
  bool ShowDue(const World& w, size_t due);
  // Draws the last frame at once and forgets a waiting move. True when a move was running.
  bool Finish(const World& w);

  // A move arriving during an animation waits for it; one more arriving meanwhile is dropped.
  void Hold(const Move& move);
  std::optional<Move> TakeHeld();
  bool Holding() const { return held_.has_value(); }

 private:
  bool DrawNext(const World& w);

  Canvas& canvas_;
  DrawState draw_;
  CrossingCache crossings_;  // rays of the last view drawn, for the next frame of the same view
  std::vector<Frame> frames_;
  size_t next_ = 0;
  uint64_t started_ = 0;
  std::optional<Move> held_;
  std::vector<uint8_t>* shown_ = nullptr;
};

}  // namespace orvane
