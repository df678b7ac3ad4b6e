// The two renderers of the view: the polygon painter (animation off) and the block ray-caster
// (animation on, every still and in-between frame).
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "view/draw_state.h"
#include "world/world.h"

namespace orvane {

// CosTab and SinTab: cos and sin of (i - 19) * 2 degrees, times 10000, to the nearest integer.
void FillTrigTables(DrawState& ds);

// Paints level n of the cells around the player, then the nearer levels down to 0 (m is the
// deepest level of the whole drawing). Farther cells are painted first and covered by nearer ones.
void DrawWalls(const World& w, Canvas& c, int16_t n, int16_t m);

// One polygon picture: clear, DrawWalls(n, n), refresh. The caller runs the music check first.
void DrawView(const World& w, Canvas& c, int16_t n);

// One ray-cast frame of 39 x 39 blocks from ViewMatrix and MoveOffset, then a refresh.
// Draws nothing, and does not refresh, while no maze exists (the grid's corner cell is still 0).
void DrawSmooth(const World& w, const DrawState& ds, Canvas& c);

// The animated branch of the redraw: ViewMatrix = Dir x 10000, the block grid's origin and
// block size from the canvas size.
void SetSmoothViewport(const World& w, DrawState& ds, const Canvas& c);

}  // namespace orvane
