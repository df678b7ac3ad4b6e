/*
 * Paints the view as a 39 by 39 grid of flat blocks, one ray each, using FrameCaster. Each hit's
 * code and distance become a colour through a per-frame cache, and the whole grid goes to the
 * canvas in one Blocks call. FitBlockGrid must run first to set the orientation, origin and block
 * size. NoteCellsShownByBlocks repeats the same casts at the resting pose without drawing, only to
 * fill seenCells.
 */
#include <array>

#include "view/nint.h"
#include "view/ray_frame.h"
#include "view/renderers.h"

namespace orvane {
namespace {

// Block colours of one frame, remembered by distance: the blocks of one face often share it,
// and three divisions a block are worth saving.
class ShadeCache {
 public:
  // Every slot starts at -1, so the first lookup landing in each slot computes its colour.
  explicit ShadeCache(const MazeColours& colours) : colours_(colours) {
    for (Entry& e : entries_) e.key = -1;
  }
  Rgb Get(int16_t code, int32_t dist) {
    // The key packs distance and a goal flag: distance 7 gives 15 for the goal and 14 for any
    // other code. Every non-goal code at one distance shares a key.
    const int32_t key = dist * 2 + (code == CellGoal);
    // Direct-mapped, so a colliding key replaces the slot: keys 5 and 517 both use slot 5.
    Entry& e = entries_[static_cast<uint32_t>(key) % entries_.size()];
    if (e.key != key) e = {key, MazeBlockColour(colours_, code, dist)};
    return e.colour;
  }

 private:
  struct Entry {
    int32_t key;
    Rgb colour;
  };
  const MazeColours colours_;
  std::array<Entry, 512> entries_;
};

}  // namespace

void DrawBlockView(const World& w, const DrawState& ds, Canvas& c, CrossingCache* cache,
                   std::vector<uint8_t>* seenCells) {
  if (w.Cell(0, 0, 0, 0) == CellOpen) return;  // no maze yet: the tables may not even be filled
  constexpr int Side = BlockGridSide;
  FrameCaster caster(w, ds, cache, seenCells);
  ShadeCache shades(ColoursShown(w));
  std::array<Rgb, Side * Side> colours;
  for (int row = -BlockReach; row <= BlockReach; ++row)
    for (int col = -BlockReach; col <= BlockReach; ++col) {
      const RayHit hit = caster.Cast(col, row);
      // Row-major: row -19, col -19 lands at 0 and row 19, col 19 at 1520.
      colours[(row + BlockReach) * Side + col + BlockReach] = shades.Get(hit.code, hit.dist);
    }
  BlockGrid grid;
  grid.left = ds.originX - ds.blockWidth * BlockReach;
  grid.top = ds.originY - ds.blockHeight * BlockReach;
  grid.blockWidth = ds.blockWidth;
  grid.blockHeight = ds.blockHeight;
  grid.columns = grid.rows = Side;
  grid.colours = colours.data();
  c.Blocks(grid);
  c.Refresh();
}

void NoteCellsShownByBlocks(const World& w, const DrawState& ds, std::vector<uint8_t>& seenCells) {
  if (w.Cell(0, 0, 0, 0) == CellOpen) return;  // no maze yet
  DrawState still = ds;
  // The orientation is reset to the facing and the glide is cleared, so the marks follow the
  // resting pose rather than a mid-animation frame.
  for (size_t i = 0; i < still.view.size(); ++i) still.view[i] = w.facing[i] * FixedOne;
  still.glide = {};
  FrameCaster caster(w, still, nullptr, &seenCells);
  for (int row = -BlockReach; row <= BlockReach; ++row)
    for (int col = -BlockReach; col <= BlockReach; ++col) caster.Cast(col, row);
}

void FitBlockGrid(const World& w, DrawState& ds, const Canvas& c) {
  // Integer division drops spare pixels: width 390 gives origin 195 and blocks of 10, while 400
  // leaves 10 pixels unused.
  for (size_t i = 0; i < ds.view.size(); ++i) ds.view[i] = w.facing[i] * FixedOne;
  const int32_t width = Nint32(c.ScaleWidth());
  const int32_t height = Nint32(c.ScaleHeight());
  ds.originX = width / 2;
  ds.originY = height / 2;
  ds.blockWidth = width / BlockGridSide;
  ds.blockHeight = height / BlockGridSide;
}

}  // namespace orvane
