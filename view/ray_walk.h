// The pure parts of the block ray-caster: the eye of a glide, the ray of a block, the walk
// through the grid step by step, the distance of a hit and its shade.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "view/draw_state.h"
#include "world/world.h"

namespace orvane {

constexpr int32_t EscapeDist = 20000;  // a ray that meets nothing within 9 cells on any axis

// Where the eye stands during a glide: in cell position - cellShift, behind / 10000 of a cell
// behind its centre along the facing axis (behind in 0..9999).
struct EyeShift {
  Vec4 cellShift{};
  Vec4 behind{};
};
EyeShift EyeOf(const Vec4& glide, const Mat4& view);

// World components of the ray of block (c, r), c left to right, r top to bottom, both -19..19.
Vec4 RayOf(const DrawState& ds, int c, int r);

struct RayHit {
  int32_t dist = 0;                 // about 2000 x the distance in cells to the face hit
  int16_t code = CellOpen;          // the cell hit; open for an escaped ray
  int lastAxis = 0;                 // axis of the last crossing
  std::array<int32_t, 4> counts{};  // crossing counts at the end of the walk
  bool operator==(const RayHit&) const = default;
};

// The walk step by step, one division per axis and step. The frame caster must
// agree with it on every block; it is the reference for that. With `looked`, every cell whose
// code the walk reads is appended to it, in order (a cell off the grid too).
RayHit WalkRay(const World& w, const EyeShift& eye, const Vec4& ray, std::vector<Vec4>* looked = nullptr);

// Distance value of a hit after the walk ended with the given counts and last axis.
int32_t HitDistance(const Vec4& ray, const std::array<int32_t, 4>& counts, int lastAxis, const EyeShift& eye);

// Shade divisor: below 1 for faces nearer than 0.75 cell, so those come out brighter.
float ShadeDivisor(int32_t dist);

// Block colour: the wall colour over the divisor, or for the goal each channel the sum of the
// other two over it. Channels above 255 are drawn as 255.
Rgb BlockColour(const std::array<int16_t, 3>& wallColour, int16_t code, int32_t dist);
// The same in the maze's shown colours: a goal of its own colour is shaded as a wall is.
Rgb MazeBlockColour(const MazeColours& colours, int16_t code, int32_t dist);

}  // namespace orvane
