// Stepping and turning as world changes plus the frames that show them.
// Nothing here draws or plays sounds: the window plays the frames one per display refresh,
// then plays MoveSound and refreshes the read-outs; a bump plays BumpSound instead.
#pragma once

#include <cstdint>
#include <vector>

#include "view/draw_state.h"
#include "world/world.h"

namespace orvane {

constexpr const char* BumpSound = "dom.wav";
constexpr const char* MoveSound = "Za.wav";
constexpr int32_t MaxAnimLevel = 6;   // "64段階"

// One picture of an animation: what DrawSmooth reads besides the world.
struct Frame {
  Mat4 ViewMatrix;   // orientation x 10000
  Vec4 MoveOffset;   // part of the step not yet shown, ten-thousandths of a cell
};

// Target code 1/2 -> Bump; 3 -> Goal (clearing or staircase); anything else -> Move.
enum class StepKind { Bump, Goal, Move };

struct StepPlan {
  StepKind kind;
  Vec4 target;                  // the cell stepped towards, whatever the outcome
  std::vector<Frame> frames;    // empty unless an animated Move
};

// Ahead_Click's world half. index 1 steps back, anything else forward.
// Move: Pos becomes the target; with animLevel >= 0 the 2^A - 1 glide frames then the final
// frame (MoveOffset 0), all with ViewMatrix = Dir x 10000. Bump and Goal change nothing.
// An animLevel above 6 (only a hand-edited settings file holds one) animates as 6.
StepPlan PlanStep(World& w, int16_t index, int32_t animLevel);

// Rot_Click's world half: Dir becomes its product with turn `index` (0..11).
// With animLevel >= 0 the result holds the 2^A - 1 swing frames and the final frame
// (ViewMatrix = new Dir x 10000); every MoveOffset is 0. An index outside 0..11 does nothing.
std::vector<Frame> PlanTurn(World& w, int16_t index, int32_t animLevel);

// Puts one frame into the drawing variables before DrawSmooth.
inline void ApplyFrame(DrawState& d, const Frame& f) {
  d.ViewMatrix = f.ViewMatrix;
  d.MoveOffset = f.MoveOffset;
}

// Dir x 10000, the still orientation the renderer draws with.
Mat4 ScaledView(const Mat4& dir);

}  // namespace orvane
