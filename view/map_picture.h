// The map: the maze drawn as 2-D slices in fixed world axes (x across, y up), showing only what
// the player has seen, the player's own marks and the goal. Two pictures: the whole box (the
// overview) and the player's neighbourhood, large (the local map). Pure functions from the world
// and the exploration record to pixels; the map window shows the picture and writes the labels.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "view/palette.h"
#include "world/exploration.h"
#include "world/world.h"

namespace orvane {

// Room kept free for labels: a band above every row of slices (and one to their left, unused).
struct MapMargins {
  int top = 0;
  int left = 0;
};

// One slice: a grid of cells, x across and y up, whose cell of least x and y is `origin` (its
// bottom-left corner).
struct MapSlice {
  Point corner{};  // top-left pixel of the first cell
  Vec4 origin{};
  int columns = 0, rows = 0;
  bool faced = false;  // the slice the player faces into, framed on the local map (the overview
                       // frames the player's own slice)
};

enum class MapKind { Overview, Local };

// Where the slices sit, in device pixels, cells square.
struct MapLayout {
  MapKind kind = MapKind::Overview;
  Dimension dimension = Dimension::Two;
  int width = 0, height = 0;  // the whole picture
  int cell = 1;               // side of one cell
  int gap = 0;                // between neighbouring slices
  MapMargins margins;
  std::vector<MapSlice> slices;
};

// Zoom levels: 0 is the first view; above it the pictures come closer, below it the local map
// shows more of the maze.
inline constexpr int MinMapZoom = -3, MaxMapZoom = 4;

// The whole box at cells large enough to read: 2-D its one 13 x 13 grid; 3-D its 13 z-slices; 4-D
// the 13 w-slices of one z-layer, the one `centre` stands in (the rest a layer away). The slices
// stand in rows, as many to a row as gives the largest cells, each with a band above it for its
// name. At zoom 0 they fit the picture; above 0 they are magnified around `centre` and cut off at
// the picture's edges.
MapLayout LayOutOverview(Dimension d, int width, int height, MapMargins margins, int zoom = 0,
                         const Vec4& centre = PracticeStartCell);
// The slices the overview shows for a dimension: 1 or 13.
int OverviewSliceCount(Dimension d);

// The player's neighbourhood: the slice through the player's cell in the middle; the slices one
// step along z above (z + 1) and below (z - 1) it, and in 4-D those one step along w left (w - 1)
// and right (w + 1). Up is +z and +y, the player's up and left at the start. Each shows
// LocalMapSpan(zoom) cells across and down, centred on the player; cells fill the picture.
MapLayout LayOutLocalMap(const World& w, int width, int height, MapMargins margins, int zoom = 0);
int LocalMapSpan(int zoom);

// The row a slice draws cells of a given y on, counted from the top; the same turns a row back
// into its y.
int SliceRowOf(const MapSlice& s, int y);

// The frame around the player's or the faced slice: this thick, in the gap around the slice.
inline int FrameThickness(const MapLayout& layout) { return std::max(1, layout.gap / 2); }

// Top-left pixel of a cell, when the layout draws it.
std::optional<Point> MapCellCorner(const MapLayout& layout, const Vec4& cell);
// The cell drawn at a pixel, if any.
std::optional<Vec4> MapCellAt(const MapLayout& layout, Point p);

// A label: its text centred in a rectangle of the picture, in a band above a slice, never over a
// cell. The emphasised one names the player's slice and the facing ("z=2 w=8  ◆ w+").
struct MapLabel {
  std::string text;
  int x, y, width, height;
  bool emphasised = false;
};
std::vector<MapLabel> MapLabels(const MapLayout& layout, const World& w);

// Which way the player looks, as the map shows it: an arrow within the slice's plane, or a symbol
// for the axes across slices (with its axis written beside it).
enum class FacingMark { Right, Left, Down, Up, ZPlus, ZMinus, WPlus, WMinus };
FacingMark FacingMarkOf(const Mat4& facing);
// The mark and its axis as text: "→ x+", "◆ w+".
std::string FacingText(FacingMark mark);

// What a cell of the map shows. Each has a shape or pattern of its own besides its colour, so
// they tell apart in grey too: unknown plain dark, seen floor a dot, visited plain light, wall
// hatched, goal chequered, staircase steps.
enum class MapCellLook { Outside, Unknown, SeenOpen, Visited, Wall, Goal, Stairs };
MapCellLook LookOf(const World& w, const Exploration& e, const Vec4& cell);

struct MapImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

MapImage DrawMap(const World& w, const Exploration& e, const MapLayout& layout,
                 const MapColours& colours = PaletteOf(PaletteKind::Standard).map);

// One cell drawn into an image at (left, top) as the map draws it, for the legend and the
// neighbours' figure: a cell of a given look, the player facing a way, a marked seen cell.
void DrawCellLook(MapImage& img, int left, int top, int cell, MapCellLook look, const MapColours& colours);
void DrawPlayerCell(MapImage& img, int left, int top, int cell, FacingMark facing, const MapColours& colours);
void DrawMarkedCell(MapImage& img, int left, int top, int cell, const MapColours& colours);

}  // namespace orvane
