#include "view/ray_frame.h"

#include <cmath>
#include <cstdlib>

#include "view/nint.h"

namespace orvane {
namespace {

// True when view axis `v` never shares a world axis with another of the three drawn view axes:
// then negating that view component only negates some world components, keeping every size.
bool PureColumn(const Mat4& m, int v) {
  for (int k = 0; k < 4; ++k) {
    if (At(m, k, v) == 0) continue;
    for (int other = 0; other < 3; ++other)
      if (other != v && At(m, k, other) != 0) return false;
  }
  return true;
}

}  // namespace

std::vector<RayCrossings>& CrossingCache::For(const DrawState& ds, size_t shapes) {
  if (valid_ && shapes_.size() == shapes && ds.view == view_ && ds.glide == glide_ && ds.rayCos == rayCos_ &&
      ds.raySin == raySin_)
    return shapes_;
  valid_ = true;
  view_ = ds.view;
  glide_ = ds.glide;
  rayCos_ = ds.rayCos;
  raySin_ = ds.raySin;
  shapes_.assign(shapes, RayCrossings{});
  return shapes_;
}

FrameCaster::FrameCaster(const World& w, const DrawState& ds, CrossingCache* cache, std::vector<uint8_t>* seenCells)
    : maze_(w.cells.data()), eye_(EyeOf(ds.glide, ds.view)) {
  for (int k = 0; k < 4; ++k) {
    eyeIndex_ += (w.position[k] - eye_.cellShift[k]) * AxisStride[k];
    for (int n = 1; n <= RayMaxCount; ++n) {
      den_[k][n] = eye_.behind[k] / 5000.0 + 2 * n - 1;
      inv_[k][n] = 1.0 / den_[k][n];
    }
  }
  if (seenCells != nullptr) {
    seenCells->resize(GridCells, 0);
    seen_ = seenCells->data();
    if (static_cast<uint32_t>(eyeIndex_) < static_cast<uint32_t>(GridCells)) seen_[eyeIndex_] = 1;
  }
  const Mat4& v = ds.view;
  for (int i = 0; i < 2 * BlockReach + 1; ++i)
    for (int k = 0; k < 4; ++k) {
      columnPart_[i][k] = At(v, k, 0) * (ds.rayCos[i] - 12000) - At(v, k, 1) * ds.raySin[i];
      rowPart_[i][k] = At(v, k, 0) * ds.rayCos[i] - At(v, k, 2) * ds.raySin[i];
    }
  // Mirrored blocks: the tables are symmetric about their middle (raySin odd, rayCos even).
  mirrorColumns_ = PureColumn(ds.view, 1);
  mirrorRows_ = PureColumn(ds.view, 2);
  // The glide's fixed term is added along the glide's axis; a mirror that negated that
  // component would change the sum.
  shareDistances_ = true;
  for (int k = 0; k < 4; ++k)
    if (ds.glide[k] != 0 && ((mirrorColumns_ && At(ds.view, k, 1) != 0) || (mirrorRows_ && At(ds.view, k, 2) != 0)))
      shareDistances_ = false;
  if (mirrorColumns_ || mirrorRows_) {
    const int columns = mirrorColumns_ ? BlockReach + 1 : 2 * BlockReach + 1;
    rows_ = mirrorRows_ ? BlockReach + 1 : 2 * BlockReach + 1;
    shapes_ = &(cache ? *cache : ownCache_).For(ds, static_cast<size_t>(columns * rows_));
  }
}

double RoundedQuotient(int32_t absRay, double den, double inv) {
  const double a = absRay;
  const double q = a * inv;
  const double t = NintD(q);
  if (std::fabs(std::fabs(q - t) - 0.5) < 1e-6) return NintD(a / den);
  return t;
}

int32_t FrameCaster::Key(int k, int32_t absRay, int count) const {
  const double t = RoundedQuotient(absRay, den_[k][count], inv_[k][count]);
  return static_cast<int32_t>(t) * 4 + (3 - k);
}

void FrameCaster::Start(Crossings& x, const Vec4& ray) const {
  x.started = true;
  for (int k = 0; k < 4; ++k) {
    x.count[k] = 1;
    x.absRay[k] = std::abs(ray[k]);
    x.key[k] = Key(k, x.absRay[k], 1);
    x.nextKey[k] = Key(k, x.absRay[k], 2);
  }
}

// Up to `more` further crossings, in locals so the steps run in registers.
void FrameCaster::Extend(Crossings& x, int more) const {
  std::array<int32_t, 4> count = x.count, key = x.key, nextKey = x.nextKey;
  int length = x.length;
  for (int s = 0; s < more; ++s) {
    int best = 0;
    for (int k = 1; k < 4; ++k)
      if (key[k] > key[best]) best = k;
    const int32_t n = ++count[best];
    if (n > RayMaxCount) {
      x.escapes = true;
      x.escapeAxis = static_cast<uint8_t>(best);
      break;
    }
    x.axis[length++] = static_cast<uint8_t>(best);
    key[best] = nextKey[best];
    if (n < RayMaxCount) nextKey[best] = Key(best, x.absRay[best], n + 1);
  }
  x.count = count;
  x.key = key;
  x.nextKey = nextKey;
  x.length = static_cast<uint8_t>(length);
}

// Walks the grid along the crossing order, working out more of it only when needed. Recording
// the cells looked at is compiled in only where asked for, so a frame without it pays nothing.
template <bool RecordSeen>
RayHit FrameCaster::Follow(Crossings& x, const Vec4& ray, bool shareDistance) const {
  std::array<int32_t, 4> step{};
  for (int k = 0; k < 4; ++k) step[k] = ray[k] > 0 ? AxisStride[k] : (ray[k] < 0 ? -AxisStride[k] : 0);
  RayHit hit;
  int32_t index = eyeIndex_;
  int i = 0;
  for (;; ++i) {
    if (i == x.length) {
      if (!x.escapes) Extend(x, 4);
      if (i == x.length) {
        hit.dist = EscapeDist;
        hit.lastAxis = x.escapeAxis;
        hit.counts = x.count;
        return hit;
      }
    }
    index += step[x.axis[i]];
    // Only a world whose open cells reach the grid's edge could walk off it; read that as border.
    const bool inGrid = static_cast<uint32_t>(index) < static_cast<uint32_t>(GridCells);
    hit.code = inGrid ? maze_[index] : CellBorder;
    if constexpr (RecordSeen) {
      if (inGrid) seen_[index] = 1;
    }
    if (hit.code != CellOpen) break;
  }
  hit.lastAxis = x.axis[i];
  hit.counts = {1, 1, 1, 1};
  for (int j = 0; j <= i; ++j) ++hit.counts[x.axis[j]];
  if (shareDistance && x.dist[i] != 0) {
    hit.dist = x.dist[i];
    return hit;
  }
  hit.dist = HitDistance(ray, hit.counts, hit.lastAxis, eye_);
  if (hit.dist <= UINT16_MAX) x.dist[i] = static_cast<uint16_t>(hit.dist);
  return hit;
}

RayHit FrameCaster::Walk(Crossings& x, const Vec4& ray, bool shareDistance) const {
  return seen_ != nullptr ? Follow<true>(x, ray, shareDistance) : Follow<false>(x, ray, shareDistance);
}

RayHit FrameCaster::Cast(int c, int r) {
  Vec4 ray;  // as RayOf: the same whole numerator, then one division
  const auto& cp = columnPart_[c + BlockReach];
  const auto& rp = rowPart_[r + BlockReach];
  for (int k = 0; k < 4; ++k) ray[k] = (cp[k] + rp[k]) / FixedOne;
  if (shapes_ == nullptr) {  // nothing to share: a turn swings two drawn axes together
    Crossings scratch;
    Start(scratch, ray);
    return Walk(scratch, ray, false);
  }
  const int col = (mirrorColumns_ ? -std::abs(c) : c) + BlockReach;
  const int row = (mirrorRows_ ? -std::abs(r) : r) + BlockReach;
  Crossings& x = (*shapes_)[static_cast<size_t>(col * rows_ + row)];
  if (!x.started) Start(x, ray);
  return Walk(x, ray, shareDistances_);
}

}  // namespace orvane
