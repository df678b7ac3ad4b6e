// The pure parts of the polygon painter: which cells a level visits and in what order, how big
// and how bright they are drawn, and where their faces lie on screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "world/world.h"

namespace orvane {

// A cell of one level: a to the left (negative to the right), b upward (negative downward).
struct LevelCell {
  int16_t a, b;
  bool operator==(const LevelCell&) const = default;
};

// Lateral and vertical reach of level n when m is the deepest level.
int16_t LevelReach(int16_t n, int16_t m);

// Side of a level-n near face on screen, in pixels, for a view w pixels wide.
float FaceSide(float width, int16_t n);

// Every cell of level n in drawing order: outer right columns, outer left columns, the centre
// column; within a column lower rows, upper rows, the centre row, outermost first.
std::vector<LevelCell> LevelOrder(int16_t n, int16_t m);

// Fade of cell (n, a, b): 1 at the eye, 0 at distance m + 1; nothing beyond that distance.
std::optional<float> CellFade(int16_t n, int16_t a, int16_t b, int16_t m);

// Fill colour of a faded cell: the wall colour scaled by the fade, or for the goal each channel
// the mean of the other two. Channels above 255 are drawn as 255.
Rgb FadedColour(const std::array<int16_t, 3>& wallColour, bool goal, float fade);
// The same in the maze's shown colours: a goal of its own colour fades as a wall does.
Rgb MazeFadedColour(const MazeColours& colours, bool goal, float fade);

// Screen geometry of one cell's faces, for a view of w x h pixels.
struct CellFaces {
  int32_t x0, y0;  // top-left corner of the near face
  std::array<Point, 4> lateral, vertical, nearFace;
};
CellFaces FacesOf(float width, float height, float side, int16_t a, int16_t b);

}  // namespace orvane
