// The map: the maze box drawn as 2-D slices in fixed world axes, showing only what the player has
// seen. A pure function from the world and the exploration record to pixels; the map window shows
// the picture and writes the labels over it.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "world/exploration.h"
#include "world/world.h"

namespace orvane {

// Where the slices sit. 2-D: one 13 x 13 grid (x across, y down); 3-D: the 13 z-slices side by side;
// 4-D: 13 x 13 slices, z down and w across. All sizes in device pixels, cells square.
struct MapLayout {
  Dimension dimension = Dimension::Two;
  int width = 0, height = 0;  // the whole picture
  int cell = 1;               // side of one cell
  int gap = 0;                // between neighbouring slices
  int columns = 1, rows = 1;  // slices across and down
  int left = 0, top = 0;      // top-left corner of the first slice
};

// Room kept free for labels: a band above the slices and one to their left.
struct MapMargins {
  int top = 0;
  int left = 0;
};

MapLayout LayOutMap(Dimension d, int width, int height, MapMargins margins);

// Top-left pixel of a box cell in the picture.
Point MapCellCorner(const MapLayout& layout, const Vec4& cell);

// A label: its text centred in a rectangle of the picture.
struct MapLabel {
  std::string text;
  int x, y, width, height;
};
std::vector<MapLabel> MapLabels(const MapLayout& layout, MapMargins margins);

// Which way the player looks, as the map shows it: an arrow within the slice's plane, or a symbol
// for the axes across slices.
enum class FacingMark { Right, Left, Down, Up, ZPlus, ZMinus, WPlus, WMinus };
FacingMark FacingMarkOf(const Mat4& facing);

// Colours chosen to stay apart for red-green colour blindness (luminance and blue-orange contrast).
namespace map_colours {
constexpr Rgb Background = MakeRgb(0x20, 0x20, 0x20);
constexpr Rgb Unexplored = MakeRgb(0x44, 0x44, 0x44);
constexpr Rgb Wall = MakeRgb(0x00, 0x72, 0xB2);
constexpr Rgb SeenOpen = MakeRgb(0x9A, 0x9A, 0x9A);
constexpr Rgb StoodOn = MakeRgb(0xF2, 0xF2, 0xF2);
constexpr Rgb Goal = MakeRgb(0xE6, 0x9F, 0x00);
constexpr Rgb Player = MakeRgb(0xF0, 0xE4, 0x42);
constexpr Rgb Marker = MakeRgb(0x00, 0x00, 0x00);
}  // namespace map_colours

struct MapImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

MapImage DrawMap(const World& w, const Exploration& e, const MapLayout& layout);

}  // namespace orvane
