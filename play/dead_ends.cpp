/*
 * Works out whether a neighbouring way is a known dead end by a depth-first flood from `start`
 * that never enters `from`. It answers no as soon as the flood touches a cell still unknown or the
 * goal, and yes once every open cell it can reach is used up.
 */
#include "play/dead_ends.h"

#include <vector>

namespace orvane {
namespace {

bool InsideBox(const World& w, const Vec4& cell) {
  for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
    if (!InBox(cell[axis])) return false;
  return true;
}

size_t IndexOf(const Vec4& cell) { return static_cast<size_t>(CellIndex(cell[0], cell[1], cell[2], cell[3])); }

}  // namespace

bool KnownDeadEnd(const World& w, const Exploration& e, const Vec4& from, const Vec4& start) {
  // A start outside the box, not open (a wall or the goal), or still unknown is never a dead end.
  if (!InsideBox(w, start) || w.Cell(start) != CellOpen || KnowledgeOf(e, w, start) == Knowledge::Unknown) return false;
  std::vector<bool> reached(GridCells, false);
  std::vector<Vec4> todo{start};
  reached[IndexOf(start)] = true;
  while (!todo.empty()) {
    const Vec4 cell = todo.back();
    todo.pop_back();
    for (int axis = 0; axis < AxisCount(w.dimension); ++axis)
      for (const int step : {-1, 1}) {
        Vec4 next = cell;
        next[axis] += step;
        if (next == from || !InsideBox(w, next) || reached[IndexOf(next)]) continue;
        if (KnowledgeOf(e, w, next) == Knowledge::Unknown) return false;  // it may go on there
        if (w.Cell(next) == CellGoal) return false;
        // Known walls close the way and are not followed further.
        if (w.Cell(next) != CellOpen) continue;
        reached[IndexOf(next)] = true;
        todo.push_back(next);
      }
  }
  return true;
}

}  // namespace orvane
