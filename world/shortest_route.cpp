#include "world/shortest_route.h"

#include <vector>

namespace orvane {

std::optional<int> ShortestRouteToGoal(const World& w, const Vec4& from) {
  if (w.CellOrBorder(from) == CellGoal) return 0;
  if (w.CellOrBorder(from) != CellOpen) return std::nullopt;
  const int axes = AxisCount(w.dimension);
  // Breadth first over cell indices; the border shell keeps every neighbour of a box cell on the
  // grid, and a box whose open cells reach the grid's edge is refused cell by cell below.
  std::vector<int> distance(GridCells, -1);
  std::vector<int> queue{CellIndex(from[0], from[1], from[2], from[3])};
  distance[queue[0]] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const int here = queue[head];
    int coord[4];
    for (int axis = 0; axis < 4; ++axis) coord[axis] = here / AxisStride[axis] % GridSize;
    for (int axis = 0; axis < axes; ++axis)
      for (int sign : {-1, 1}) {
        if (!InGrid(coord[axis] + sign)) continue;
        const int next = here + sign * AxisStride[axis];
        if (distance[next] >= 0) continue;
        const int16_t code = w.cells[next];
        if (code == CellGoal) return distance[here] + 1;
        if (code != CellOpen) continue;
        distance[next] = distance[here] + 1;
        queue.push_back(next);
      }
  }
  return std::nullopt;
}

}  // namespace orvane
