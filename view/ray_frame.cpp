#include "view/ray_frame.h"

#include <cmath>

#include "view/nint.h"

namespace orvane {
namespace {

constexpr std::array<int32_t, 4> kStride = {1, 21, 441, 9261};

}  // namespace

FrameCaster::FrameCaster(const World& w, const DrawState& ds)
    : maze_(w.Maze.data()), ds_(ds), eye_(EyeFromOffset(ds.MoveOffset, ds.ViewMatrix)) {
  for (int k = 0; k < 4; ++k) {
    eyeIndex_ += (w.Pos[k] - eye_.sh[k]) * kStride[k];
    for (int n = 1; n <= kMaxCount; ++n) {
      den_[k][n] = eye_.bk[k] / 5000.0 + 2 * n - 1;
      inv_[k][n] = 1.0 / den_[k][n];
    }
  }
}

// nint(absRay / den) as the walk computes it. The product with the reciprocal is within a few
// units in the last place of the quotient, so it rounds the same way unless it lies next to a
// half; only then is the real division made.
double FrameCaster::Crossing(int k, double absRay, int count) const {
  const double q = absRay * inv_[k][count];
  const double t = NintD(q);
  if (std::fabs(std::fabs(q - t) - 0.5) < 1e-6) return NintD(absRay / den_[k][count]);
  return t;
}

RayHit FrameCaster::Cast(int c, int r) const {
  const Vec4 ray = RayOf(ds_, c, r);
  std::array<double, 4> absRay{}, t{};
  std::array<int32_t, 4> step{};
  RayHit hit;
  hit.cnt = {1, 1, 1, 1};
  for (int k = 0; k < 4; ++k) {
    absRay[k] = std::fabs(static_cast<double>(ray[k]));
    step[k] = ray[k] > 0 ? kStride[k] : (ray[k] < 0 ? -kStride[k] : 0);
    t[k] = Crossing(k, absRay[k], 1);
  }
  int32_t index = eyeIndex_;
  for (;;) {
    int best = 0;  // the largest t; a tie keeps the lower axis
    if (t[1] > t[best]) best = 1;
    if (t[2] > t[best]) best = 2;
    if (t[3] > t[best]) best = 3;
    const int32_t count = ++hit.cnt[best];
    hit.best = best;
    if (count > kMaxCount) {
      hit.dist = EscapeDist;
      hit.code = CellOpen;
      return hit;
    }
    index += step[best];
    // Only a world whose open cells reach the grid's edge could walk off it; read that as border.
    const int16_t code = static_cast<uint32_t>(index) < static_cast<uint32_t>(GridCells) ? maze_[index] : CellBorder;
    if (code != CellOpen) {
      hit.code = code;
      hit.dist = HitDistance(ray, hit.cnt, best, eye_);
      return hit;
    }
    t[best] = Crossing(best, absRay[best], count);
  }
}

}  // namespace orvane
