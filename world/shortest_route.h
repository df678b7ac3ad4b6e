// The length of the shortest route through a maze, for the map's status line.
#pragma once

#include <optional>

#include "world/world.h"

namespace orvane {

// Steps from `from` to the goal cell (the practice goal or the tower's staircase), cell by cell
// along the maze's axes through open cells, the step onto the goal included; none when the maze
// has no goal or it cannot be reached. 0 when `from` is the goal itself.
std::optional<int> ShortestRouteToGoal(const World& w, const Vec4& from);

}  // namespace orvane
