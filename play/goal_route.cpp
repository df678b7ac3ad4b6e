#include "play/goal_route.h"

#include <cstdint>
#include <vector>

namespace orvane {
namespace {

constexpr int16_t NotReached = -1;
// The plan works on the box alone with a frame of one cell around it that is never crossed: small
// enough to stay off the page-fault path a grid-sized array takes at every move.
constexpr int Side = BoxCells + 2;
constexpr std::array<int, 4> Stride = {1, Side, Side* Side, Side* Side* Side};
constexpr int FramedCells = Side * Side * Side * Side;

bool InsideBox(const World& w, const Vec4& cell) {
  for (int axis = 0; axis < 4; ++axis)
    if (axis < AxisCount(w.dimension) ? !InBox(cell[axis]) : cell[axis] != BoxLow) return false;
  return true;
}

int FramedIndex(const Vec4& cell) {
  int i = 0;
  for (int axis = 0; axis < 4; ++axis) i += (cell[axis] - BoxLow + 1) * Stride[axis];
  return i;
}

// Calls visit(cell) for each cell of the maze: the box along the maze's axes, its first layer along
// the others.
template <typename Visit>
void ForEachMazeCell(const World& w, Visit visit) {
  const auto high = [&w](int axis) { return axis < AxisCount(w.dimension) ? BoxHigh : BoxLow; };
  for (int x = BoxLow; x <= high(0); ++x)
    for (int y = BoxLow; y <= high(1); ++y)
      for (int z = BoxLow; z <= high(2); ++z)
        for (int v = BoxLow; v <= high(3); ++v) visit(Vec4{x, y, z, v});
}

// 1 for each cell the plan may cross: open or the goal, or a wall the player does not know of.
// Known is what KnowledgeOf calls known (shown, stood on or stood beside along the maze's axes),
// worked out here for the whole box at once: cell by cell it costs a millisecond a move.
std::vector<uint8_t> CrossableCells(const World& w, const Exploration& e) {
  std::vector<uint8_t> besideStood(FramedCells, 0);
  ForEachMazeCell(w, [&](const Vec4& cell) {
    if (!HasStoodOn(e, cell)) return;
    const int i = FramedIndex(cell);
    besideStood[i] = 1;
    for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
      besideStood[i - Stride[axis]] = besideStood[i + Stride[axis]] = 1;
  });
  std::vector<uint8_t> crossable(FramedCells, 0);
  ForEachMazeCell(w, [&](const Vec4& cell) {
    const int i = FramedIndex(cell);
    const int16_t code = w.Cell(cell);
    crossable[i] = code == CellOpen || code == CellGoal || !(besideStood[i] || WasShown(e, cell));
  });
  return crossable;
}

// Cells from the goal through the crossable cells, breadth first.
std::vector<int16_t> CellsFromGoal(const World& w, const std::vector<uint8_t>& crossable, int goal) {
  std::vector<int16_t> distance(FramedCells, NotReached);
  std::vector<int> queue{goal};
  distance[goal] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const int cell = queue[head];
    for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
      for (const int next : {cell - Stride[axis], cell + Stride[axis]}) {
        if (!crossable[next] || distance[next] != NotReached) continue;
        distance[next] = static_cast<int16_t>(distance[cell] + 1);
        queue.push_back(next);
      }
  }
  return distance;
}

}  // namespace

PlannedRoute PlanTowardGoal(const World& w, const Exploration& e, const Vec4& goal) {
  PlannedRoute route;
  if (!InsideBox(w, goal) || !InsideBox(w, w.position)) return route;
  const std::vector<int16_t> distance = CellsFromGoal(w, CrossableCells(w, e), FramedIndex(goal));
  const int16_t here = distance[FramedIndex(w.position)];
  if (here == NotReached) return route;
  route.cells = here;
  for (const Neighbour& n : Surroundings(w))
    route.firstStep[static_cast<size_t>(n.direction)] =
        n.kind != CellKind::Wall && InsideBox(w, n.cell) && distance[FramedIndex(n.cell)] == here - 1;
  return route;
}

}  // namespace orvane
