/*
 * Turns a step or a turn into a change of the World's position or facing, then, unless animation
 * is off, into frames for the renderer. A step reads the cell ahead to choose bump, goal or move
 * and changes the position only on a move; a turn applies the table's matrix. Every frame scales
 * the facing by FixedOne, and each list ends on the still pose.
 */
#include "play/motion.h"

#include <cmath>
#include <cstddef>

namespace orvane {
namespace {

StepKind KindOf(int16_t code) {
  // The border counts as a wall, so a step off the maze bumps.
  if (code == CellWall || code == CellBorder) return StepKind::Bump;
  if (code == CellGoal) return StepKind::Goal;
  return StepKind::Move;
}

// The glide: the part of the step not yet shown, on the facing axis only, halves to even.
std::vector<Frame> GlideFrames(const Mat4& dir, int32_t s, AnimationSetting animation) {
  const int32_t n = animation.FramesPerMove();
  const Mat4 view = ScaledView(dir);
  std::vector<Frame> frames;
  frames.reserve(static_cast<size_t>(n));
  for (int32_t k = 1; k <= n - 1; ++k) {
    Vec4 offset{};
    for (int j = 0; j < 4; ++j) {
      const double d = At(dir, j, 0);
      const double sign = (d > 0) - (d < 0);
      // The offset shrinks evenly to zero: with n = 4, s = 1 and an entry of 1 or -1, frames 1 to
      // 3 carry 3/4, 2/4 and 1/4 of FixedOne.
      offset[j] = static_cast<int32_t>(std::nearbyint((n - k) * sign * double{FixedOne} * (s * d) / n));
    }
    frames.push_back({view, offset});
  }
  // The final frame has no glide, so rounding in the frames before it never leaves the still view
  // offset.
  frames.push_back({view, Vec4{}});
  return frames;
}

// The swing: entries that change go old x cos t or new x sin t; the rest stay.
std::vector<Frame> SwingFrames(const Mat4& from, const Mat4& to, AnimationSetting animation) {
  constexpr double HalfTurnAngle = 3.1415926525;  // the game's own value, not full-precision pi
  const int32_t n = animation.FramesPerMove();
  const Mat4 s = ScaledView(from), t = ScaledView(to);
  std::vector<Frame> frames;
  frames.reserve(static_cast<size_t>(n));
  Mat4 view = s;
  for (int32_t k = 1; k <= n - 1; ++k) {
    // The angle grows by equal parts of HalfTurnAngle / 2: with n = 4, frame 1 is at an eighth of
    // it.
    const double angle = k * HalfTurnAngle / (2.0 * n);
    for (size_t e = 0; e < view.size(); ++e) {
      if (t[e] == s[e]) continue;
      const double v = t[e] == 0 ? s[e] * std::cos(angle) : t[e] * std::sin(angle);
      view[e] = static_cast<int32_t>(std::nearbyint(v));
    }
    frames.push_back({view, Vec4{}});
  }
  // The last frame is the new facing exactly, whatever the rounding before it.
  frames.push_back({t, Vec4{}});
  return frames;
}

}  // namespace

Mat4 ScaledView(const Mat4& dir) {
  Mat4 m{};
  for (size_t e = 0; e < m.size(); ++e) m[e] = dir[e] * FixedOne;
  return m;
}

StepPlan PlanStep(World& w, StepDirection direction, AnimationSetting animation) {
  const int32_t s = direction == StepDirection::Back ? -1 : 1;
  Vec4 target{};
  for (int k = 0; k < 4; ++k) target[k] = w.position[k] + s * At(w.facing, k, 0);
  StepPlan plan{KindOf(w.CellOrBorder(target)), target, {}};
  if (plan.kind != StepKind::Move) return plan;
  // The position moves at once; the frames then show the part of the step not yet shown.
  w.position = target;
  if (!animation.IsOff()) plan.frames = GlideFrames(w.facing, s, animation);
  return plan;
}

std::vector<Frame> PlanTurn(World& w, TurnId turn, AnimationSetting animation) {
  const int k = TurnIndex(turn);
  // A turn outside the table leaves the facing alone and makes no frames.
  if (k < 0 || k >= TurnCount) return {};
  // The old facing is kept so the swing can start from it.
  const Mat4 old = w.facing;
  w.facing = Turned(w, old, k);
  if (animation.IsOff()) return {};
  return SwingFrames(old, w.facing, animation);
}

}  // namespace orvane
