#include "view/ray_walk.h"

#include <cmath>

#include "view/nint.h"

namespace orvane {
namespace {

int Sign(int32_t v) { return (v > 0) - (v < 0); }

int16_t CodeAt(const World& w, const Vec4& p) {
  for (int k = 0; k < 4; ++k)
    if (!InGrid(p[k])) return CellBorder;
  return w.Cell(p);
}

}  // namespace

EyeShift EyeFromOffset(const Vec4& moveOffset, const Mat4& viewMatrix) {
  EyeShift eye;
  for (int k = 0; k < 4; ++k) {
    if (moveOffset[k] >= 0) {
      eye.bk[k] = moveOffset[k];
    } else {
      eye.sh[k] = -Sign(At(viewMatrix, k, 0));
      eye.bk[k] = moveOffset[k] + 10000;
    }
  }
  return eye;
}

Vec4 RayOf(const DrawState& ds, int c, int r) {
  const int32_t fwd = ds.CosTab[c + BlockReach] + ds.CosTab[r + BlockReach] - 12000;
  const int32_t side = ds.SinTab[c + BlockReach];
  const int32_t rise = ds.SinTab[r + BlockReach];
  Vec4 ray{};
  const Mat4& v = ds.ViewMatrix;
  for (int k = 0; k < 4; ++k) ray[k] = (At(v, k, 0) * fwd - At(v, k, 1) * side - At(v, k, 2) * rise) / 10000;
  return ray;
}

RayHit WalkRay(const World& w, const EyeShift& eye, const Vec4& ray) {
  RayHit hit;
  hit.cnt = {1, 1, 1, 1};
  for (;;) {
    double top = 0;
    hit.best = 0;
    for (int k = 0; k < 4; ++k) {
      const double t = NintD(std::fabs(static_cast<double>(ray[k])) / (eye.bk[k] / 5000.0 + 2 * hit.cnt[k] - 1));
      if (k == 0 || t > top) {
        top = t;
        hit.best = k;
      }
    }
    if (++hit.cnt[hit.best] > 10) {
      hit.dist = EscapeDist;
      hit.code = CellOpen;
      return hit;
    }
    Vec4 cell{};
    for (int k = 0; k < 4; ++k) cell[k] = w.Pos[k] + Sign(ray[k]) * (hit.cnt[k] - 1) - eye.sh[k];
    hit.code = CodeAt(w, cell);
    if (hit.code != CellOpen) {
      hit.dist = HitDistance(ray, hit.cnt, hit.best, eye);
      return hit;
    }
  }
}

int32_t HitDistance(const Vec4& ray, const std::array<int32_t, 4>& cnt, int best, const EyeShift& eye) {
  const float tt = static_cast<float>(static_cast<double>((2 * cnt[best] - 3) * 10000000) / ray[best]);
  const bool gliding = eye.bk[best] != 0;
  double sum = 700;
  for (int k = 0; k < 4; ++k) {
    if (ray[k] == 0 && !gliding) continue;  // adds nothing to a whole sum
    double e = ray[k] * static_cast<double>(tt) / 10000;
    if (gliding) e += eye.bk[k] / 5.0 - 10 * eye.sh[k];
    sum = NintD(sum + e * e);
  }
  return Nint32(std::sqrt(sum));
}

float ShadeDivisor(int32_t dist) { return static_cast<float>(dist / 3000.0 + 0.5); }

Rgb SmoothColor(const std::array<int16_t, 3>& wallColor, int16_t code, int32_t dist) {
  const double sd = ShadeDivisor(dist);
  const int r0 = wallColor[0], g0 = wallColor[1], b0 = wallColor[2];
  if (code == CellGoal) return MakeRgb(Nint32((g0 + b0) / sd), Nint32((r0 + b0) / sd), Nint32((r0 + g0) / sd));
  return MakeRgb(Nint32(r0 / sd), Nint32(g0 / sd), Nint32(b0 / sd));
}

}  // namespace orvane
