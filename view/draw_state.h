// What the renderers read besides the world: the orientation being drawn (it swings during a
// turn), the part of a step not yet shown, the ray angle tables and the block grid.
#pragma once

#include <array>
#include <cstdint>

#include "world/world.h"

namespace orvane {

// The block picture: blocks -19..19 across and down, 39 a side, one ray each.
constexpr int BlockReach = 19;
constexpr int BlockGridSide = 2 * BlockReach + 1;

struct DrawState {
  Mat4 view{};                                  // orientation x 10000, laid out like World::facing
  Vec4 glide{};                                 // part of the step not yet shown, ten-thousandths of a cell
  std::array<int32_t, BlockGridSide> rayCos{};  // cos((i - 19) * 2 degrees) x 10000
  std::array<int32_t, BlockGridSide> raySin{};
  int32_t originX = 0, originY = 0;         // centre of the block grid in pixels
  int32_t blockWidth = 0, blockHeight = 0;  // block size in pixels
};

}  // namespace orvane
