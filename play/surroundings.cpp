/*
 * Describes the cells around the player in the player's own view axes, taking each axis from the
 * entries of the facing matrix. Surroundings walks a table of eight signed view axes. For each one
 * it steps a single cell from the position, reads the grid code through CellOrBorder and sorts it
 * into open, goal or wall. OffsetInView projects a world offset onto the same axes, and CellsAway
 * adds up the sizes of that projection.
 */
#include "play/surroundings.h"

#include <cstdlib>

namespace orvane {
namespace {

// One row of the table: which view axis a direction runs along, and whether it goes with that axis
// (+1) or against it (-1).
struct DirectionAxis {
  ViewDirection direction;
  int viewAxis;
  int sign;
};
// Left is view axis 1 itself; right is against it, as the panel's labels have it.
constexpr std::array<DirectionAxis, ViewDirectionCount> Axes = {{{ViewDirection::Forward, 0, 1},
                                                                 {ViewDirection::Back, 0, -1},
                                                                 {ViewDirection::Left, 1, 1},
                                                                 {ViewDirection::Right, 1, -1},
                                                                 {ViewDirection::Up, 2, 1},
                                                                 {ViewDirection::Down, 2, -1},
                                                                 {ViewDirection::FourthPlus, 3, 1},
                                                                 {ViewDirection::FourthMinus, 3, -1}}};

// Any code other than open or goal counts as wall, so whatever the grid or its border returns
// lands in one of the three kinds.
CellKind CellKindOf(int16_t code) {
  if (code == CellOpen) return CellKind::Open;
  if (code == CellGoal) return CellKind::Goal;
  return CellKind::Wall;
}

// The component of a world offset along one view axis.
int Along(const Mat4& facing, int viewAxis, const Vec4& offset) {
  // Sums entry (k, viewAxis) of the facing matrix times offset[k] over the four world axes. With
  // an identity facing, Along(facing, 1, offset) is just offset[1].
  int sum = 0;
  for (int k = 0; k < 4; ++k) sum += At(facing, k, viewAxis) * offset[k];
  return sum;
}

}  // namespace

std::array<Neighbour, ViewDirectionCount> Surroundings(const World& w) {
  std::array<Neighbour, ViewDirectionCount> out{};
  for (size_t i = 0; i < Axes.size(); ++i) {
    const DirectionAxis& a = Axes[i];
    Vec4 cell = w.position;
    // Reads the facing matrix the same way Along does, so a neighbour and an offset agree on what
    // each view axis is. With an identity facing, Right is the position plus (0, -1, 0, 0).
    for (int k = 0; k < 4; ++k) cell[k] += a.sign * At(w.facing, k, a.viewAxis);
    out[i] = {a.direction, cell, CellKindOf(w.CellOrBorder(cell)), a.viewAxis, a.sign};
  }
  return out;
}

ViewOffset OffsetInView(const World& w, const Vec4& target) {
  Vec4 offset{};
  for (int k = 0; k < 4; ++k) offset[k] = target[k] - w.position[k];
  // View axis 1 is negated because the table's Left runs along it. With an identity facing, a
  // target one cell at -1 on world axis 1 gives right = 1.
  return {Along(w.facing, 0, offset), -Along(w.facing, 1, offset), Along(w.facing, 2, offset),
          Along(w.facing, 3, offset)};
}

int CellsAway(const ViewOffset& o) {
  // Counts grid steps with walls ignored. An offset of (2, -1, 0, 3) is 6 cells away.
  return std::abs(o.forward) + std::abs(o.right) + std::abs(o.up) + std::abs(o.fourth);
}

}  // namespace orvane
