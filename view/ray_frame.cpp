#include "view/ray_frame.h"

#include <algorithm>
#include <bit>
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

std::array<int32_t, 4> Unpacked(PackedCounts counts) {
  return {CountOf(counts, 0), CountOf(counts, 1), CountOf(counts, 2), CountOf(counts, 3)};
}

std::vector<RayCrossings>& CrossingCache::For(const DrawState& ds, size_t shapes) {
  if (valid_ && shapes_.size() == shapes && ds.view == view_ && ds.glide == glide_ && ds.rayCos == rayCos_ &&
      ds.raySin == raySin_)
    return shapes_;
  valid_ = true;
  view_ = ds.view;
  glide_ = ds.glide;
  rayCos_ = ds.rayCos;
  raySin_ = ds.raySin;
  // Only the flag is reset: a shape's fields are written before they are read (CastRay, Follow).
  shapes_.resize(shapes);
  for (RayCrossings& x : shapes_) x.started = false;
  return shapes_;
}

FrameCaster::FrameCaster(const World& w, const DrawState& ds, CrossingCache* cache, std::vector<uint8_t>* seenCells)
    : maze_(w.cells.data()), eye_(EyeOf(ds.glide, ds.view)) {
  for (int k = 0; k < 4; ++k) {
    eyeIndex_ += (w.position[k] - eye_.cellShift[k]) * AxisStride[k];
    for (int n = 1; n <= RayMaxCount + 1; ++n) {
      den_[k][n] = eye_.behind[k] / 5000.0 + 2 * n - 1;
      inv_[k][n] = 1.0 / den_[k][n];
    }
    // Without a glide the divisor is an odd whole number: an exact quotient is never nearer than
    // 1/38 to a half, so the product always rounds as the division does.
    if (eye_.behind[k] != 0) axesNearHalves_ |= 1u << k;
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

int32_t FrameCaster::GlideKey(int k, int32_t absRay, int count) const {
  return static_cast<int32_t>(RoundedQuotient(absRay, den_[k][count], inv_[k][count])) * 4 + (3 - k);
}

template <bool Glide>
inline int32_t FrameCaster::Key(int k, int32_t absRay, int count) const {
  const double q = absRay * inv_[k][count];
  if constexpr (Glide) {
    if ((axesNearHalves_ >> k) & 1) {
      const double t = (q + RoundingShift) - RoundingShift;
      if (std::fabs(std::fabs(q - t) - 0.5) < 1e-6) [[unlikely]]
        return GlideKey(k, absRay, count);
    }
  }
  return RoundedProduct(absRay, inv_[k][count]) * 4 + (3 - k);
}

template <bool Glide>
CrossingKeys FrameCaster::FirstKeys(const Vec4& ray) const {
  CrossingKeys s;
  std::array<int32_t, 4> key;
  for (int k = 0; k < 4; ++k) {
    s.absRay[k] = std::abs(ray[k]);
    key[k] = Key<Glide>(k, s.absRay[k], 1);
    s.nextKey[k] = Key<Glide>(k, s.absRay[k], 2);
  }
  s.key0 = key[0];
  s.key1 = key[1];
  s.key2 = key[2];
  s.key3 = key[3];
  return s;
}

// The chain from one step to the next is the choice of the largest key and four selects; the
// key after next is worked out beside it (past the last count too: it is never used).
template <bool Glide>
inline int FrameCaster::Cross(CrossingKeys& s) const {
  const int32_t top = std::max(std::max(s.key0, s.key1), std::max(s.key2, s.key3));
  const int best = 3 - (top & 3);
  s.counts += CountOne(best);
  const int n = CountOf(s.counts, best);
  const int32_t following = s.nextKey[best];
  s.key0 = top == s.key0 ? following : s.key0;
  s.key1 = top == s.key1 ? following : s.key1;
  s.key2 = top == s.key2 ? following : s.key2;
  s.key3 = top == s.key3 ? following : s.key3;
  if (n <= RayMaxCount) s.nextKey[best] = Key<Glide>(best, s.absRay[best], n + 1);
  return best;
}

template <bool RecordSeen>
int16_t FrameCaster::Look(int32_t index) const {
  // Only a world whose open cells reach the grid's edge could walk off it; read that as border.
  const bool inGrid = static_cast<uint32_t>(index) < static_cast<uint32_t>(GridCells);
  if constexpr (RecordSeen) {
    if (inGrid) seen_[index] = 1;
  }
  return inGrid ? maze_[index] : CellBorder;
}

RayHit FrameCaster::Escaped(PackedCounts counts, int axis) const {
  RayHit hit;
  hit.dist = EscapeDist;
  hit.code = CellOpen;
  hit.lastAxis = axis;
  hit.counts = Unpacked(counts);
  return hit;
}

void FrameCaster::KeepDistance(Crossings& x, int i, int32_t dist) {
  if (dist > UINT16_MAX) return;
  x.dist[i] = static_cast<uint16_t>(dist);
  x.distKnown |= uint64_t{1} << i;
}

RayHit FrameCaster::Hit(int16_t code, PackedCounts counts, int axis, const Vec4& ray) const {
  RayHit hit;
  hit.code = code;
  hit.lastAxis = axis;
  hit.counts = Unpacked(counts);
  hit.dist = HitDistance(ray, hit.counts, axis, eye_);
  return hit;
}

// A walk that keeps nothing: cross, look at the cell, stop at the first that is not open.
template <bool RecordSeen, bool Glide>
RayHit FrameCaster::WalkAlone(const Vec4& ray, const Steps& step) const {
  CrossingKeys keys = FirstKeys<Glide>(ray);
  int32_t index = eyeIndex_;
  for (;;) {
    const int axis = Cross<Glide>(keys);
    if (CountOf(keys.counts, axis) > RayMaxCount) return Escaped(keys.counts, axis);
    index += step[axis];
    const int16_t code = Look<RecordSeen>(index);
    if (code != CellOpen) return Hit(code, keys.counts, axis, ray);
  }
}

// Walks the grid along the kept crossing order; past its end, works out further crossings one at
// a time as it goes and keeps them for the mirrored rays.
template <bool RecordSeen, bool Glide>
RayHit FrameCaster::Follow(Crossings& x, const Vec4& ray, const Steps& step, bool shareDistance) const {
  int32_t index = eyeIndex_;
  int i = 0;
  for (const int end = x.length; i < end; ++i) {
    index += step[x.axis[i]];
    const int16_t code = Look<RecordSeen>(index);
    if (code == CellOpen) continue;
    if (shareDistance && ((x.distKnown >> i) & 1)) {
      RayHit hit;
      hit.code = code;
      hit.lastAxis = x.axis[i];
      hit.counts = Unpacked(x.countsAfter[i]);
      hit.dist = x.dist[i];
      return hit;
    }
    const RayHit hit = Hit(code, x.countsAfter[i], x.axis[i], ray);
    KeepDistance(x, i, hit.dist);
    return hit;
  }
  if (x.escapes) return Escaped(x.keys.counts, x.escapeAxis);
  CrossingKeys keys = x.keys;  // in locals while the walk goes on
  // After RayMaxCrossings crossings every count is at its largest: the next one escapes, so the
  // arrays are never written past their end.
  for (;;) {
    const int axis = Cross<Glide>(keys);
    if (CountOf(keys.counts, axis) > RayMaxCount) {
      x.escapes = true;
      x.escapeAxis = static_cast<uint8_t>(axis);
      x.keys = keys;
      x.length = static_cast<uint8_t>(i);
      return Escaped(keys.counts, axis);
    }
    x.axis[i] = static_cast<uint8_t>(axis);
    x.countsAfter[i] = keys.counts;
    ++i;
    index += step[axis];
    const int16_t code = Look<RecordSeen>(index);
    if (code == CellOpen) continue;
    x.keys = keys;  // a mirrored ray may go on from here
    x.length = static_cast<uint8_t>(i);
    const RayHit hit = Hit(code, keys.counts, axis, ray);
    KeepDistance(x, i - 1, hit.dist);
    return hit;
  }
}

template <bool RecordSeen, bool Glide>
RayHit FrameCaster::CastRay(const Vec4& ray, Crossings* shape) const {
  Steps step;
  for (int k = 0; k < 4; ++k) step[k] = SignOf(ray[k]) * AxisStride[k];
  if (shape == nullptr) return WalkAlone<RecordSeen, Glide>(ray, step);
  if (!shape->started) {
    shape->started = true;
    shape->escapes = false;
    shape->length = 0;
    shape->distKnown = 0;
    shape->keys = FirstKeys<Glide>(ray);
  }
  return Follow<RecordSeen, Glide>(*shape, ray, step, shareDistances_);
}

RayHit FrameCaster::Cast(int c, int r) {
  Vec4 ray;  // as RayOf: the same whole numerator, then one division
  const auto& cp = columnPart_[c + BlockReach];
  const auto& rp = rowPart_[r + BlockReach];
  for (int k = 0; k < 4; ++k) ray[k] = (cp[k] + rp[k]) / FixedOne;
  Crossings* shape = nullptr;  // none to share: a roll swings two drawn axes together
  if (shapes_ != nullptr) {
    const int col = (mirrorColumns_ ? -std::abs(c) : c) + BlockReach;
    const int row = (mirrorRows_ ? -std::abs(r) : r) + BlockReach;
    shape = &(*shapes_)[static_cast<size_t>(col * rows_ + row)];
  }
  if (seen_ != nullptr) return axesNearHalves_ ? CastRay<true, true>(ray, shape) : CastRay<true, false>(ray, shape);
  return axesNearHalves_ ? CastRay<false, true>(ray, shape) : CastRay<false, false>(ray, shape);
}

}  // namespace orvane
