// The two renderers of the view: the polygon painter (animation off) and the block ray-caster
// (animation on, every still and in-between frame).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "view/draw_state.h"
#include "view/ray_frame.h"
#include "world/world.h"

namespace orvane {

// rayCos and raySin: cos and sin of (i - 19) * 2 degrees, times 10000, to the nearest integer.
void FillRayTables(DrawState& ds);

// Paints level n of the cells around the player, then the nearer levels down to 0 (m is the
// deepest level of the whole drawing). Farther cells are painted first and covered by nearer ones.
void DrawWalls(const World& w, Canvas& c, int16_t n, int16_t m);

// One polygon picture: clear, DrawWalls(n, n), refresh.
void DrawPolygonView(const World& w, Canvas& c, int16_t n);

// The cells the polygon picture DrawPolygonView(n) of a width x height view shows, noted in
// `shown` by linear index: the wall cells with a face left in view once the nearer ones are
// painted over it, the open cells those faces look onto, and the player's own cell.
void NoteCellsShownByWalls(const World& w, float width, float height, int16_t n, std::vector<uint8_t>& shown);

// One ray-cast frame of 39 x 39 blocks from the drawn orientation and glide, then a refresh.
// Draws nothing, and does not refresh, while no maze exists (the grid's corner cell is still 0).
// A cache kept between frames saves working out the rays of a view drawn before. With
// `seenCells` (by linear cell index), every cell the frame showed is set to 1: the eye's cell, the
// open cells the rays pass and the cells that stop them (see FrameCaster).
void DrawBlockView(const World& w, const DrawState& ds, Canvas& c, CrossingCache* cache = nullptr,
                   std::vector<uint8_t>* seenCells = nullptr);

// The cells a still ray-cast frame of the world's facing shows, noted in `seenCells` as
// DrawBlockView notes them, without drawing: what the view would show after a turn in place.
// `ds` supplies the ray tables; its orientation and glide are not read.
void NoteCellsShownByBlocks(const World& w, const DrawState& ds, std::vector<uint8_t>& seenCells);

// Before a still ray-cast frame: the drawn orientation is the facing x 10000, and the block grid's
// origin and block size come from the canvas size.
void FitBlockGrid(const World& w, DrawState& ds, const Canvas& c);

}  // namespace orvane
