#include "play/goal_route.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvane {
namespace {

constexpr int16_t NotReached = -1;
// The plan works on the box alone with a frame of one cell around it that is never crossed: small
// enough to stay off the page-fault path a grid-sized array takes at every move.
constexpr int Side = BoxCells + 2;
constexpr std::array<int, 4> Stride = {1, Side, Side* Side, Side* Side* Side};
constexpr int FramedCells = Side * Side * Side * Side;
constexpr int16_t NoCount = std::numeric_limits<int16_t>::max();  // a box holds fewer cells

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

// What the map tells the plan, cell by cell.
struct MapCells {
  std::vector<uint8_t> crossable = std::vector<uint8_t>(FramedCells, 0);  // open, the goal, or not known
  std::vector<uint8_t> unknown = std::vector<uint8_t>(FramedCells, 0);
};

// Known is what KnowledgeOf calls known (shown, stood on or stood beside along the maze's axes),
// worked out here for the whole box at once: cell by cell it costs a millisecond a move.
MapCells ReadMap(const World& w, const Exploration& e) {
  std::vector<uint8_t> besideStood(FramedCells, 0);
  ForEachMazeCell(w, [&](const Vec4& cell) {
    if (!HasStoodOn(e, cell)) return;
    const int i = FramedIndex(cell);
    besideStood[i] = 1;
    for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
      besideStood[i - Stride[axis]] = besideStood[i + Stride[axis]] = 1;
  });
  MapCells map;
  ForEachMazeCell(w, [&](const Vec4& cell) {
    const int i = FramedIndex(cell);
    const int16_t code = w.Cell(cell);
    map.unknown[i] = !(besideStood[i] || WasShown(e, cell));
    map.crossable[i] = code == CellOpen || code == CellGoal || map.unknown[i];
  });
  return map;
}

// Cells from `from` through the crossable cells, breadth first.
std::vector<int16_t> CellsFrom(const World& w, const std::vector<uint8_t>& crossable, int from) {
  std::vector<int16_t> distance(FramedCells, NotReached);
  std::vector<int> queue{from};
  distance[from] = 0;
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

// The status line shows the shortest route's length from the start. An unknown cell that no way of
// that length through the map's open and unknown cells can pass is on no shortest route: the plan
// leaves it out, so it never sends the player deeper into a part the map already rules out. The
// shortest route itself always stays open to it.
void KeepToShortestRoutes(const World& w, const Exploration& e, int goal, MapCells& map) {
  if (!e.shortestRoute || !InMaze(w, e.start)) return;
  const std::vector<int16_t> fromStart = CellsFrom(w, map.crossable, FramedIndex(e.start));
  const std::vector<int16_t> fromGoal = CellsFrom(w, map.crossable, goal);
  for (int i = 0; i < FramedCells; ++i)
    if (map.unknown[i] && map.crossable[i])
      map.crossable[i] =
          fromStart[i] != NotReached && fromGoal[i] != NotReached && fromStart[i] + fromGoal[i] <= *e.shortestRoute;
}

// Cells from the goal, and among the ways of that length the fewest unknown cells on one: a way the
// view has already shown open beats a guess of the same length.
struct GoalDistances {
  std::vector<int16_t> cells = std::vector<int16_t>(FramedCells, NotReached);
  std::vector<int16_t> unknownOnWay = std::vector<int16_t>(FramedCells, NoCount);
};

GoalDistances FromGoal(const World& w, const MapCells& map, int goal) {
  GoalDistances d;
  std::vector<int> queue{goal};
  d.cells[goal] = 0;
  d.unknownOnWay[goal] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {  // a layer is done before the next one starts
    const int cell = queue[head];
    for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
      for (const int next : {cell - Stride[axis], cell + Stride[axis]}) {
        if (!map.crossable[next]) continue;
        if (d.cells[next] == NotReached) {
          d.cells[next] = static_cast<int16_t>(d.cells[cell] + 1);
          queue.push_back(next);
        }
        if (d.cells[next] == d.cells[cell] + 1)
          d.unknownOnWay[next] =
              std::min(d.unknownOnWay[next], static_cast<int16_t>(d.unknownOnWay[cell] + map.unknown[next]));
      }
  }
  return d;
}

// The unknown cells some shortest way from `here` passes: as far from here as the goal is near.
std::vector<Vec4> UnseenOnWays(const World& w, const MapCells& map, const GoalDistances& d, int here) {
  const std::vector<int16_t> fromHere = CellsFrom(w, map.crossable, here);
  std::vector<Vec4> cells;
  ForEachMazeCell(w, [&](const Vec4& cell) {
    const int i = FramedIndex(cell);
    if (map.unknown[i] && map.crossable[i] && d.cells[i] != NotReached && fromHere[i] != NotReached &&
        d.cells[i] + fromHere[i] == d.cells[here])
      cells.push_back(cell);
  });
  return cells;
}

}  // namespace

PlannedRoute PlanTowardGoal(const World& w, const Exploration& e, const Vec4& goal) {
  PlannedRoute route;
  if (!InMaze(w, goal) || !InMaze(w, w.position)) return route;
  MapCells map = ReadMap(w, e);
  KeepToShortestRoutes(w, e, FramedIndex(goal), map);
  const GoalDistances d = FromGoal(w, map, FramedIndex(goal));
  const int16_t here = d.cells[FramedIndex(w.position)];
  if (here == NotReached) return route;
  route.cells = here;
  const auto onPlan = [&](const Neighbour& n) {
    return n.kind != CellKind::Wall && InMaze(w, n.cell) && d.cells[FramedIndex(n.cell)] == here - 1;
  };
  route.unseenOnWay = UnseenOnWays(w, map, d, FramedIndex(w.position));
  int16_t fewestUnknown = NoCount;
  const auto neighbours = Surroundings(w);
  for (const Neighbour& n : neighbours)
    if (onPlan(n)) fewestUnknown = std::min(fewestUnknown, d.unknownOnWay[FramedIndex(n.cell)]);
  for (const Neighbour& n : neighbours)
    route.firstStep[static_cast<size_t>(n.direction)] =
        onPlan(n) && d.unknownOnWay[FramedIndex(n.cell)] == fewestUnknown;
  return route;
}

}  // namespace orvane
