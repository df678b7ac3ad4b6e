// The ray-caster of one frame, made fast without changing a single result.
//  - What is the same for all 1521 rays (the eye, the walk's divisors) is worked out once.
//  - The order in which a ray crosses cell boundaries depends only on the sizes of its world
//    components, never on the maze. In an axis-aligned view (every still frame and every glide)
//    mirrored blocks have the same sizes, so the crossing order is worked out once for up to four
//    blocks, as far as one of them needs it, while the first of them walks, and the others only
//    follow it through the grid by linear index. Unless a glide runs along a mirrored axis (never
//    in the game) they also hit at the same distance at the same crossing.
//  - A step of the walk is short: the largest of four keys held in registers, one addition to the
//    packed counts, one cell read. Each axis's key after next is worked out beside the chain of
//    steps, and the counts at every crossing are kept, so a hit never counts them again.
//  - A crossing's rounded quotient comes from a multiplication where that rounds the same way.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "view/draw_state.h"
#include "view/nint.h"
#include "view/ray_walk.h"
#include "world/world.h"

namespace orvane {

// nint(absRay / den) from the precomputed inv = 1 / den: the product is within a few units in the
// last place of the quotient, so it rounds the same way unless it lies right next to a half;
// only then is the real division made.
double RoundedQuotient(int32_t absRay, double den, double inv);

// nint(absRay * inv) where inv is 1 / a whole odd divisor (the walk's without a glide): an exact
// quotient then lies at least 1/38 from a half, so the product always rounds as the division does.
inline int32_t RoundedProduct(int32_t absRay, double inv) {
  // Adding 1.5 * 2^52 leaves the product rounded to a whole number (halves to even) in the low
  // bits of the sum, as NintD does, without taking it out again.
  return static_cast<int32_t>(std::bit_cast<uint64_t>(absRay * inv + RoundingShift));
}

constexpr int RayMaxCount = 10;
constexpr int RayMaxCrossings = 4 * (RayMaxCount - 1);

// The crossing counts of the four axes, a byte each (axis k in bits 8k..8k+7): one addition
// makes a crossing, and the counts of any point of a walk are kept in one word.
using PackedCounts = uint32_t;
constexpr PackedCounts FirstCounts = 0x01010101;  // every count 1 before the first crossing
constexpr PackedCounts CountOne(int axis) { return PackedCounts{1} << (8 * axis); }
constexpr int CountOf(PackedCounts counts, int axis) { return static_cast<int>((counts >> (8 * axis)) & 0xFF); }
std::array<int32_t, 4> Unpacked(PackedCounts counts);

// Where a walk stands in working out its crossings: per axis the key of its next crossing
// (rounded quotient * 4 + (3 - axis), so ties go to the lower axis and the largest key names the
// axis crossed next) and of the one after (ready before it is needed, which keeps the
// multiplication out of the chain of steps), and the counts so far.
struct CrossingKeys {
  int32_t key0 = 0, key1 = 0, key2 = 0, key3 = 0;  // apart, so a step's selects stay in registers
  std::array<int32_t, 4> nextKey{};
  std::array<int32_t, 4> absRay{};
  PackedCounts counts = FirstCounts;
};

// The crossing order of one ray shape, worked out as far as some ray has needed it.
struct RayCrossings {
  bool started = false;
  bool escapes = false;  // the next crossing would be one too many
  uint8_t length = 0;
  uint8_t escapeAxis = 0;
  CrossingKeys keys;       // where working it out goes on
  uint64_t distKnown = 0;  // bit i: dist[i] holds the distance of a hit at crossing i
  std::array<uint8_t, RayMaxCrossings> axis{};
  std::array<PackedCounts, RayMaxCrossings> countsAfter{};  // the counts once crossing i is made
  std::array<uint16_t, RayMaxCrossings> dist{};
};
static_assert(RayMaxCrossings <= 64, "distKnown has a bit a crossing");

// Crossing orders kept from one frame to the next. They depend on the drawn orientation, the
// glide and the ray tables only, never on the maze or the position: a still view drawn again
// (after every step or turn in the same direction, on a resize) walks them without working them out.
class CrossingCache {
 public:
  // The kept orders when they were made for this view, else `shapes` not yet started.
  std::vector<RayCrossings>& For(const DrawState& ds, size_t shapes);

 private:
  bool valid_ = false;
  Mat4 view_{};
  Vec4 glide_{};
  std::array<int32_t, BlockGridSide> rayCos_{}, raySin_{};
  std::vector<RayCrossings> shapes_;
};

class FrameCaster {
 public:
  // With a cache, the crossing orders of an earlier frame of the same view are used again.
  // With `seenCells` (GridCells entries by linear cell index; made that size if it is not), every
  // cast sets to 1 each cell in the grid its walk looks at: the open cells it passes and the cell
  // that stops it. The eye's own cell is set at once.
  FrameCaster(const World& w, const DrawState& ds, CrossingCache* cache = nullptr,
              std::vector<uint8_t>* seenCells = nullptr);
  // The same result as WalkRay(w, eye, RayOf(ds, c, r)).
  RayHit Cast(int c, int r);

 private:
  using Crossings = RayCrossings;
  using Steps = std::array<int32_t, 4>;  // per axis the change of the linear index a crossing makes

  // Glide: some axis has a divisor that is not whole, so its quotients are checked at halves. A
  // frame is one or the other throughout; the walk is compiled for each.
  template <bool Glide>
  int32_t Key(int k, int32_t absRay, int count) const;
  int32_t GlideKey(int k, int32_t absRay, int count) const;  // the key along a glide, checked at halves
  template <bool Glide>
  CrossingKeys FirstKeys(const Vec4& ray) const;
  // Makes the next crossing and returns its axis; its count above RayMaxCount is the escape.
  template <bool Glide>
  int Cross(CrossingKeys& s) const;
  // The code of the cell at a linear index, border off the grid; marks it seen when recording.
  template <bool RecordSeen>
  int16_t Look(int32_t index) const;
  // A ray of its own: the walk works out its crossings as it goes and keeps none.
  template <bool RecordSeen, bool Glide>
  RayHit WalkAlone(const Vec4& ray, const Steps& step) const;
  // A ray of a shared shape: the walk follows the kept order, working out more only when needed.
  template <bool RecordSeen, bool Glide>
  RayHit Follow(Crossings& x, const Vec4& ray, const Steps& step, bool shareDistance) const;
  template <bool RecordSeen, bool Glide>
  RayHit CastRay(const Vec4& ray, Crossings* shape) const;
  RayHit Escaped(PackedCounts counts, int axis) const;
  RayHit Hit(int16_t code, PackedCounts counts, int axis, const Vec4& ray) const;
  static void KeepDistance(Crossings& x, int i, int32_t dist);

  const int16_t* maze_;
  uint8_t* seen_ = nullptr;  // the cells looked at, when the caller asked for them
  EyeShift eye_;
  int32_t eyeIndex_ = 0;  // linear index of the eye's cell
  // Per axis and count; one count past the last, so the key after the last needs no test (it is
  // never used), and a row of 16 for quick indexing.
  static constexpr int DivisorRow = 16;
  static_assert(RayMaxCount + 2 <= DivisorRow);
  std::array<std::array<double, DivisorRow>, 4> den_{}, inv_{};
  uint32_t axesNearHalves_ = 0;  // axes (bits) whose quotients may fall next to a half: the glide's
  // The ray's numerator split into a part of the column and a part of the row, per world axis.
  std::array<std::array<int32_t, 4>, BlockGridSide> columnPart_{}, rowPart_{};
  bool mirrorColumns_ = false, mirrorRows_ = false;
  bool shareDistances_ = false;
  int rows_ = 0;
  CrossingCache ownCache_;
  std::vector<Crossings>* shapes_ = nullptr;  // one per mirrored group; none without a mirror
};

}  // namespace orvane
