// Which blocks of a block grid changed from one frame to the next, as few rectangles of blocks:
// a canvas that shows a grid then needs to copy only those to the screen. Between two frames of a
// move most blocks keep their colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace orvane {

// Blocks `column` .. `column + columns - 1` across and `row` .. `row + rows - 1` down.
struct BlockRect {
  int column = 0, row = 0, columns = 0, rows = 0;
  bool operator==(const BlockRect&) const = default;
};

// Exactly the blocks whose colour differs between `before` and `after` (both `columns` x `rows`,
// row by row): in each row its runs of changed blocks, a run joined to the one right above it
// when both span the same columns.
inline std::vector<BlockRect> ChangedBlocks(const Rgb* before, const Rgb* after, int columns, int rows) {
  std::vector<BlockRect> out;
  // The rectangles reaching down to the row above, and to this row, left to right (indices into out).
  std::vector<size_t> reachingAbove, reachingHere;
  for (int r = 0; r < rows; ++r) {
    const Rgb* was = before + static_cast<size_t>(r) * columns;
    const Rgb* is = after + static_cast<size_t>(r) * columns;
    reachingHere.clear();
    size_t next = 0;  // the first of reachingAbove that may still lie over a run of this row
    for (int c = 0; c < columns;) {
      if (was[c] == is[c]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < columns && was[c] != is[c]) ++c;
      while (next < reachingAbove.size() && out[reachingAbove[next]].column < first) ++next;
      if (next < reachingAbove.size() && out[reachingAbove[next]].column == first &&
          out[reachingAbove[next]].columns == c - first) {
        ++out[reachingAbove[next]].rows;
        reachingHere.push_back(reachingAbove[next]);
      } else {
        reachingHere.push_back(out.size());
        out.push_back({first, r, c - first, 1});
      }
    }
    reachingAbove.swap(reachingHere);
  }
  return out;
}

}  // namespace orvane
