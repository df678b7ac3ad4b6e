// Stepping and turning as world changes plus the frames that show them.
// Nothing here draws or plays sounds: the game plays the frames one per display refresh, then
// plays MoveSound and refreshes the read-outs; a bump plays BumpSound instead.
#pragma once

#include <cstdint>
#include <vector>

#include "play/animation.h"
#include "play/moves.h"
#include "world/world.h"

namespace orvane {

constexpr const char* BumpSound = "dom.wav";
constexpr const char* MoveSound = "Za.wav";

// One picture of an animation: what the ray-caster reads besides the world.
struct Frame {
  Mat4 view;   // orientation x 10000
  Vec4 glide;  // part of the step not yet shown, ten-thousandths of a cell
};

// Target code 1/2 -> Bump; 3 -> Goal (clearing or staircase); anything else -> Move.
enum class StepKind { Bump, Goal, Move };

struct StepPlan {
  StepKind kind;
  Vec4 target;                // the cell stepped towards, whatever the outcome
  std::vector<Frame> frames;  // empty unless an animated Move
};

// A step's world half. Move: the position becomes the target; unless animation is off, the
// 2^A - 1 glide frames then the final frame (glide 0), all drawn with the facing x 10000.
// Bump and Goal change nothing.
StepPlan PlanStep(World& w, StepDirection direction, AnimationSetting animation);

// A turn's world half: the facing becomes its product with the turn's matrix. Unless animation
// is off, the 2^A - 1 swing frames and the final frame (the new facing x 10000); every glide is 0.
// A turn outside the table does nothing.
std::vector<Frame> PlanTurn(World& w, TurnId turn, AnimationSetting animation);

// The facing x 10000, the still orientation the renderer draws with.
Mat4 ScaledView(const Mat4& dir);

}  // namespace orvane
