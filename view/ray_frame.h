// The ray-caster of one frame, made fast without changing a single result.
//  - What is the same for all 1521 rays (the eye, the walk's divisors) is worked out once.
//  - The order in which a ray crosses cell boundaries depends only on the sizes of its world
//    components, never on the maze. In an axis-aligned view (every still frame and every glide)
//    mirrored blocks have the same sizes, so the crossing order is worked out once for up to four
//    blocks, as far as one of them needs it, and each only follows it through the grid by linear
//    index. Unless a glide runs along a mirrored axis (never in the game) they also hit at the
//    same distance at the same crossing.
//  - A crossing's rounded quotient comes from a multiplication where that rounds the same way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "view/draw_state.h"
#include "view/ray_walk.h"
#include "world/world.h"

namespace orvane {

// nint(absRay / den) from the precomputed inv = 1 / den: the product is within a few units in the
// last place of the quotient, so it rounds the same way unless it lies right next to a half;
// only then is the real division made.
double RoundedQuotient(int32_t absRay, double den, double inv);

constexpr int RayMaxCount = 10;
constexpr int RayMaxCrossings = 4 * (RayMaxCount - 1);

// The crossing order of one ray shape, worked out as far as some ray has needed it.
struct RayCrossings {
  bool started = false;
  bool escapes = false;  // the next crossing would be one too many
  uint8_t length = 0;
  uint8_t escapeAxis = 0;
  std::array<int32_t, 4> count{};
  // Per axis the key of the current count and of the next one: rounded quotient * 4 + (3 - axis),
  // so ties go to the lower axis. The next one is ready before it is needed, which keeps the
  // multiplication out of the chain of steps.
  std::array<int32_t, 4> key{}, nextKey{};
  std::array<int32_t, 4> absRay{};
  std::array<uint8_t, RayMaxCrossings> axis{};
  std::array<uint16_t, RayMaxCrossings> dist{};  // distance of a hit there, 0 until known
};

// Crossing orders kept from one frame to the next. They depend on the drawn orientation, the
// glide and the ray tables only, never on the maze or the position: a still view drawn again
// (after every step or turn in the same direction, on a resize) walks them without working them out.
class CrossingCache {
 public:
  // The kept orders when they were made for this view, else a fresh set of `shapes`.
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

  int32_t Key(int k, int32_t absRay, int count) const;
  void Start(Crossings& x, const Vec4& ray) const;
  void Extend(Crossings& x, int more) const;
  template <bool RecordSeen>
  RayHit Follow(Crossings& x, const Vec4& ray, bool shareDistance) const;
  RayHit Walk(Crossings& x, const Vec4& ray, bool shareDistance) const;  // Follow, recording or not

  const int16_t* maze_;
  uint8_t* seen_ = nullptr;  // the cells looked at, when the caller asked for them
  EyeShift eye_;
  int32_t eyeIndex_ = 0;  // linear index of the eye's cell
  std::array<std::array<double, RayMaxCount + 1>, 4> den_{}, inv_{};
  // The ray's numerator split into a part of the column and a part of the row, per world axis.
  std::array<std::array<int32_t, 4>, BlockGridSide> columnPart_{}, rowPart_{};
  bool mirrorColumns_ = false, mirrorRows_ = false;
  bool shareDistances_ = false;
  int rows_ = 0;
  CrossingCache ownCache_;
  std::vector<Crossings>* shapes_ = nullptr;  // one per mirrored group; none without a mirror
};

}  // namespace orvane
