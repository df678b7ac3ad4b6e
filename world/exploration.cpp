/*
 * Keeps the map's record of one maze in grid-sized vectors indexed by CellIndex; StartExploring
 * resets them for each new maze and stands the player on the start. The readers answer false for
 * off-grid cells, and the Knowledge answers combine stood-on cells, shown cells and neighbours of
 * stood-on cells.
 */
#include "world/exploration.h"

#include <algorithm>

#include "world/shortest_route.h"

namespace orvane {

void StartExploring(Exploration& e, const World& w, const std::optional<Vec4>& goal) {
  e.stoodOn.assign(GridCells, false);
  e.shown.assign(GridCells, 0);
  e.shownCells = 0;
  ++e.maze;
  e.marked.assign(GridCells, false);
  e.marks = 0;
  e.steps = 0;
  e.finished = false;
  e.goal = goal;
  e.start = StartCell(w);
  e.routeFound = false;
  e.shortestRoute.reset();
  // Comes after stoodOn is cleared, so the start reads as a first visit and cameBack is false.
  NoteStandingOn(e, e.start);
}

void FindShortestRoute(Exploration& e, const World& w) {
  if (e.routeFound) return;
  e.shortestRoute = ShortestRouteToGoal(w, e.start);
  // Set even when no route exists, so a maze without a goal is not searched again.
  e.routeFound = true;
}

void NoteStandingOn(Exploration& e, const Vec4& cell) {
  // Reset before the grid check, so an off-grid cell still ends the turn count.
  e.turnsHere = 0;
  for (int32_t c : cell)
    if (!InGrid(c)) return;
  const int i = CellIndex(cell[0], cell[1], cell[2], cell[3]);
  e.cameBack = e.stoodOn[i];
  e.stoodOn[i] = true;
}

void NoteTurn(Exploration& e) { ++e.turnsHere; }

void NoteStep(Exploration& e, const Vec4& cell) {
  NoteStandingOn(e, cell);
  // Steps after the goal no longer count.
  if (!e.finished) ++e.steps;
}

void NoteGoalReached(Exploration& e) {
  if (e.finished) return;
  ++e.steps;
  e.finished = true;
}

bool HasStoodOn(const Exploration& e, const Vec4& cell) {
  for (int32_t c : cell)
    if (!InGrid(c)) return false;
  return e.stoodOn[CellIndex(cell[0], cell[1], cell[2], cell[3])];
}

bool IsMarked(const Exploration& e, const Vec4& cell) {
  for (int32_t c : cell)
    if (!InGrid(c)) return false;
  return e.marked[CellIndex(cell[0], cell[1], cell[2], cell[3])];
}

void ToggleMark(Exploration& e, const World& w, const Vec4& cell) {
  if (!InMaze(w, cell)) return;
  const int i = CellIndex(cell[0], cell[1], cell[2], cell[3]);
  e.marked[i] = !e.marked[i];
  // marks moves with each flip, so it stays the number of marked cells.
  e.marks += e.marked[i] ? 1 : -1;
}

bool WasShown(const Exploration& e, const Vec4& cell) {
  for (int32_t c : cell)
    if (!InGrid(c)) return false;
  return e.shown[CellIndex(cell[0], cell[1], cell[2], cell[3])] != 0;
}

namespace {

// Next to a cell stood on along the maze's axes, leaving out `except`.
bool NextToWhereStood(const Exploration& e, const World& w, const Vec4& cell, const std::optional<Vec4>& except) {
  for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
    for (int sign : {-1, 1}) {
      Vec4 next = cell;
      // Neighbours may fall off the grid; HasStoodOn reads them as false.
      next[axis] += sign;
      if (next != except && HasStoodOn(e, next)) return true;
    }
  return false;
}

}  // namespace

Knowledge KnowledgeBefore(const Exploration& e, const World& w, const Vec4& cell, const Vec4& here) {
  if (HasStoodOn(e, cell)) return Knowledge::Visited;
  // Standing beside `here` now tells nothing of before, unless the player stood here before.
  const std::optional<Vec4> leftOut = e.cameBack ? std::nullopt : std::optional(here);
  // Stepping onto a new cell X, an unvisited neighbour Y counts as Seen only if it was shown or
  // lies beside another stood-on cell.
  return WasShown(e, cell) || NextToWhereStood(e, w, cell, leftOut) ? Knowledge::Seen : Knowledge::Unknown;
}

bool HasSeen(const Exploration& e, const World& w, const Vec4& cell) {
  if (HasStoodOn(e, cell) || WasShown(e, cell)) return true;
  return NextToWhereStood(e, w, cell, std::nullopt);
}

Knowledge KnowledgeOf(const Exploration& e, const World& w, const Vec4& cell) {
  if (HasStoodOn(e, cell)) return Knowledge::Visited;
  return HasSeen(e, w, cell) ? Knowledge::Seen : Knowledge::Unknown;
}

bool CountShown(Exploration& e) {
  // Called twice with nothing new drawn between, the second call returns false.
  const int count = static_cast<int>(e.shown.size() - std::count(e.shown.begin(), e.shown.end(), uint8_t{0}));
  const bool more = count != e.shownCells;
  e.shownCells = count;
  return more;
}

}  // namespace orvane
