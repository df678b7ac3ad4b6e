// The ray-caster of one frame, made fast without changing a single result: everything that is
// the same for all 1521 rays is worked out once, the walk follows the cell by its linear index,
// and each step recomputes only the axis it crossed, by a multiplication where that is exact.
#pragma once

#include <array>
#include <cstdint>

#include "view/draw_state.h"
#include "view/ray_walk.h"
#include "world/world.h"

namespace orvane {

class FrameCaster {
 public:
  FrameCaster(const World& w, const DrawState& ds);
  // The same result as WalkRay(w, eye, RayOf(ds, c, r)).
  RayHit Cast(int c, int r) const;
  const EyeShift& Eye() const { return eye_; }

 private:
  static constexpr int kMaxCount = 10;
  double Crossing(int k, double absRay, int count) const;

  const int16_t* maze_;
  const DrawState& ds_;
  EyeShift eye_;
  int32_t eyeIndex_ = 0;                                  // linear index of the eye's cell
  // Per axis and crossing count 1..10: the divisor of the walk and its reciprocal.
  std::array<std::array<double, kMaxCount + 1>, 4> den_{}, inv_{};
};

}  // namespace orvane
