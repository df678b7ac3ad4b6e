/*
 * Walks one block's ray through the 4-D grid a crossing at a time and shades what it stops on.
 * EyeOf and RayOf give the eye offset and world ray that WalkRay steps from the player's cell;
 * HitDistance measures the last crossing for the colour functions.
 */
#include "view/ray_walk.h"

#include <cmath>

#include "view/nint.h"

namespace orvane {

// A negative glide becomes a one-cell cellShift plus glide + FixedOne behind, so behind is never
// negative: -3000 gives FixedOne - 3000.
EyeShift EyeOf(const Vec4& glide, const Mat4& view) {
  EyeShift eye;
  for (int k = 0; k < 4; ++k) {
    if (glide[k] >= 0) {
      eye.behind[k] = glide[k];
    } else {
      eye.cellShift[k] = -SignOf(At(view, k, 0));
      eye.behind[k] = glide[k] + FixedOne;
    }
  }
  return eye;
}

Vec4 RayOf(const DrawState& ds, int c, int r) {
  // At c = r = 0 the sines are 0, so the ray is view column 0 scaled by fwd alone.
  const int32_t fwd = ds.rayCos[c + BlockReach] + ds.rayCos[r + BlockReach] - 12000;
  const int32_t side = ds.raySin[c + BlockReach];
  const int32_t rise = ds.raySin[r + BlockReach];
  Vec4 ray{};
  const Mat4& v = ds.view;
  for (int k = 0; k < 4; ++k) ray[k] = (At(v, k, 0) * fwd - At(v, k, 1) * side - At(v, k, 2) * rise) / FixedOne;
  return ray;
}

RayHit WalkRay(const World& w, const EyeShift& eye, const Vec4& ray, std::vector<Vec4>* looked) {
  RayHit hit;
  hit.counts = {1, 1, 1, 1};
  for (;;) {
    double top = 0;
    hit.lastAxis = 0;
    for (int k = 0; k < 4; ++k) {
      // t is the reciprocal of the distance to axis k's next boundary in half-cells, so the
      // largest t is the nearest crossing; ties keep the lower axis.
      const double t = NintD(std::fabs(static_cast<double>(ray[k])) / (eye.behind[k] / 5000.0 + 2 * hit.counts[k] - 1));
      if (k == 0 || t > top) {
        top = t;
        hit.lastAxis = k;
      }
    }
    // Counts start at 1, so the tenth crossing on one axis escapes.
    if (++hit.counts[hit.lastAxis] > 10) {
      hit.dist = EscapeDist;
      hit.code = CellOpen;
      return hit;
    }
    Vec4 cell{};
    for (int k = 0; k < 4; ++k) cell[k] = w.position[k] + SignOf(ray[k]) * (hit.counts[k] - 1) - eye.cellShift[k];
    if (looked != nullptr) looked->push_back(cell);
    hit.code = w.CellOrBorder(cell);
    if (hit.code != CellOpen) {
      hit.dist = HitDistance(ray, hit.counts, hit.lastAxis, eye);
      return hit;
    }
  }
}

int32_t HitDistance(const Vec4& ray, const std::array<int32_t, 4>& counts, int lastAxis, const EyeShift& eye) {
  // Counts were already incremented, so 2 counts - 3 is the boundary just crossed; tt's float
  // rounding reaches every distance.
  const float tt = static_cast<float>(static_cast<double>((2 * counts[lastAxis] - 3) * 10000000) / ray[lastAxis]);
  const bool gliding = eye.behind[lastAxis] != 0;
  double sum = 700;
  for (int k = 0; k < 4; ++k) {
    if (ray[k] == 0 && !gliding) continue;  // adds nothing to a whole sum
    double e = ray[k] * static_cast<double>(tt) / FixedOne;
    if (gliding) e += eye.behind[k] / 5.0 - 10 * eye.cellShift[k];
    sum = NintD(sum + e * e);
  }
  return Nint32(std::sqrt(sum));
}

float ShadeDivisor(int32_t dist) { return static_cast<float>(dist / 3000.0 + 0.5); }

Rgb BlockColour(const std::array<int16_t, 3>& wallColour, int16_t code, int32_t dist) {
  const double sd = ShadeDivisor(dist);
  const int r0 = wallColour[0], g0 = wallColour[1], b0 = wallColour[2];
  if (code == CellGoal) return MakeRgb(Nint32((g0 + b0) / sd), Nint32((r0 + b0) / sd), Nint32((r0 + g0) / sd));
  return MakeRgb(Nint32(r0 / sd), Nint32(g0 / sd), Nint32(b0 / sd));
}

Rgb MazeBlockColour(const MazeColours& colours, int16_t code, int32_t dist) {
  if (code != CellGoal || !colours.goal) return BlockColour(colours.wall, code, dist);
  return BlockColour(*colours.goal, CellWall, dist);
}

}  // namespace orvane
