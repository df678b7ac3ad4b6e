// The game window's drawing variables, shared by the renderers, stepping, turning and the menus.
#pragma once

#include <array>
#include <cstdint>

#include "world/world.h"

namespace orvane {

struct DrawState {
  Mat4 ViewMatrix{};                  // orientation x 10000, (i, j) at i + 4*j like Dir
  Vec4 MoveOffset{};                  // part of the step not yet shown, ten-thousandths of a cell
  std::array<int32_t, 39> CosTab{};   // cos((i - 19) * 2 degrees) x 10000
  std::array<int32_t, 39> SinTab{};
  int32_t CenterX = 0, CenterY = 0;   // block grid origin in pixels
  int32_t UnitX = 0, UnitY = 0;       // block size in pixels
  int32_t AnimLevel = 0;              // -1 none, 0..6: 2^AnimLevel frames per move
};

}  // namespace orvane
