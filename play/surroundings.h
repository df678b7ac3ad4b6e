// The player's eight neighbours in the player's own terms: ahead, behind, left, right, up, down
// and the two ways along the fourth view axis, each open, wall or the goal (the staircase in the
// tower). What the map window's small figure shows, so nobody has to turn world axes into turns.
#pragma once

#include <array>

#include "world/world.h"

namespace orvane {

// In the order the figure names them.
enum class ViewDirection { Forward, Back, Left, Right, Up, Down, FourthPlus, FourthMinus };
inline constexpr int ViewDirectionCount = 8;

enum class CellKind { Open, Wall, Goal };

struct Neighbour {
  ViewDirection direction;
  Vec4 cell;      // the neighbouring cell in the grid
  CellKind kind;  // a cell off the grid counts as wall
  int viewAxis;   // 0 forward, 1 left, 2 up, 3 the fourth view axis
  int sign;       // +1 along that view axis, -1 against it
};

std::array<Neighbour, ViewDirectionCount> Surroundings(const World& w);

// The goal's offset from the player along the player's view axes: forward, right, up and the
// fourth view axis (right rather than left, as a player says it).
struct ViewOffset {
  int forward = 0, right = 0, up = 0, fourth = 0;
  bool operator==(const ViewOffset&) const = default;
};
ViewOffset OffsetInView(const World& w, const Vec4& target);

// Cells to go along the grid's axes, walls aside: the sum of the offset's sizes.
int CellsAway(const ViewOffset& offset);

}  // namespace orvane
