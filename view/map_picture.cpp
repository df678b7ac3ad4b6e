// Drawing the map's cells, the player's marks, the player and the facing.
#include "view/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

// A player's mark: a dot this part of the cell across, ringed in black; cells smaller than this
// are filled whole.
constexpr double MarkDotRadius = 0.24, MarkRingWidth = 0.07;
constexpr int SmallestDottedCell = 6;
constexpr int MarkCornerParts = 4;  // a mark under the player shows as this part of the cell

// The pixels a slice may draw in: the overview keeps its label bands clear when zoomed.
struct Clip {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Clip ClipOf(const MapLayout& l) {
  if (l.kind == MapKind::Overview) return {l.margins.left, l.margins.top, l.width, l.height};
  return {0, 0, l.width, l.height};
}

void FillRect(MapImage& img, const Clip& clip, int left, int top, int width, int height, Rgb colour) {
  const int x0 = std::max(left, clip.left), x1 = std::min(left + width, clip.right);
  const int y0 = std::max(top, clip.top), y1 = std::min(top + height, clip.bottom);
  if (x1 <= x0) return;
  for (int y = y0; y < y1; ++y)
    std::fill_n(img.pixels.begin() + static_cast<ptrdiff_t>(y) * img.width + x0, x1 - x0, colour);
}

void Plot(MapImage& img, const Clip& clip, int x, int y, Rgb colour) {
  if (clip.Holds(x, y)) img.pixels[static_cast<size_t>(y) * img.width + x] = colour;
}

// Inside the facing marker, in cell units 0..1 with the cell's centre at (0.5, 0.5). Rings and
// hollow diamonds keep a rim of at least one pixel at small sizes.
bool InFacingMark(FacingMark mark, double u, double v, int cell) {
  const double du = u - 0.5, dv = v - 0.5;
  const double rim = std::max(0.14, 1.2 / cell);
  switch (mark) {
    case FacingMark::Left: u = 1 - u; break;
    case FacingMark::Down: std::swap(u, v); break;
    case FacingMark::Up: std::swap(u, v), u = 1 - u; break;
    case FacingMark::ZPlus: return du * du + dv * dv <= 0.36 * 0.36;
    case FacingMark::ZMinus: {
      const double r = std::sqrt(du * du + dv * dv);
      return r <= 0.38 && r >= 0.38 - rim;
    }
    case FacingMark::WPlus: return std::abs(du) + std::abs(dv) <= 0.42;
    case FacingMark::WMinus: {
      const double r = std::abs(du) + std::abs(dv);
      return r <= 0.44 && r >= 0.44 - rim;
    }
    case FacingMark::Right: break;
  }
  // An arrow pointing right, after the flips above.
  return u >= 0.14 && std::abs(v - 0.5) <= 0.42 * (0.9 - u) / 0.76;
}

void DrawFacing(MapImage& img, const Clip& clip, Point corner, int cell, FacingMark mark) {
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i)
      if (InFacingMark(mark, (i + 0.5) / cell, (j + 0.5) / cell, cell))
        Plot(img, clip, corner.x + i, corner.y + j, map_colours::Marker);
}

void DrawPlayerMark(MapImage& img, const Clip& clip, Point corner, int cell) {
  if (cell < SmallestDottedCell) {
    FillRect(img, clip, corner.x, corner.y, cell, cell, map_colours::PlayerMark);
    return;
  }
  const double radius = MarkDotRadius * cell, ring = radius + std::max(1.0, MarkRingWidth * cell);
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i) {
      const double dx = i + 0.5 - cell / 2.0, dy = j + 0.5 - cell / 2.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d <= ring)
        Plot(img, clip, corner.x + i, corner.y + j, d <= radius ? map_colours::PlayerMark : map_colours::Marker);
    }
}

// The frame around the slice the player faces into, in the gap around it.
void FrameSlice(MapImage& img, const Clip& clip, const MapLayout& l, const MapSlice& s) {
  const int t = std::max(1, l.gap / 2);
  const int left = s.corner.x - t, top = s.corner.y - t;
  const int width = s.columns * l.cell + 2 * t, height = s.rows * l.cell + 2 * t;
  FillRect(img, clip, left, top, width, t, map_colours::Player);
  FillRect(img, clip, left, top + height - t, width, t, map_colours::Player);
  FillRect(img, clip, left, top, t, height, map_colours::Player);
  FillRect(img, clip, left + width - t, top, t, height, map_colours::Player);
}

// The maze's own cells: inside the box, and within the slice the maze uses.
bool InMaze(const World& w, const Vec4& cell) {
  for (int axis = 0; axis < 4; ++axis) {
    const bool inside = axis < AxisCount(w.dimension) ? InBox(cell[axis]) : cell[axis] == BoxLow;
    if (!inside) return false;
  }
  return true;
}

Rgb CellColour(const World& w, const Exploration& e, const Vec4& cell) {
  if (!InMaze(w, cell)) return map_colours::Background;
  const int16_t code = w.Cell(cell);
  if (code == CellGoal) return map_colours::Goal;  // its cell is given in the strip anyway
  if (HasStoodOn(e, cell)) return map_colours::StoodOn;
  if (!HasSeen(e, w, cell)) return map_colours::Unexplored;
  return code == CellOpen ? map_colours::SeenOpen : map_colours::Wall;
}

}  // namespace

FacingMark FacingMarkOf(const Mat4& facing) {
  static constexpr FacingMark Plus[4] = {FacingMark::Right, FacingMark::Down, FacingMark::ZPlus, FacingMark::WPlus};
  static constexpr FacingMark Minus[4] = {FacingMark::Left, FacingMark::Up, FacingMark::ZMinus, FacingMark::WMinus};
  for (int axis = 0; axis < 4; ++axis) {
    if (At(facing, axis, 0) > 0) return Plus[axis];
    if (At(facing, axis, 0) < 0) return Minus[axis];
  }
  return FacingMark::Right;
}

MapImage DrawMap(const World& w, const Exploration& e, const MapLayout& layout) {
  MapImage img{layout.width, layout.height, {}};
  img.pixels.assign(static_cast<size_t>(img.width) * img.height, map_colours::Background);
  const Clip clip = ClipOf(layout);
  const int c = layout.cell;
  for (const MapSlice& s : layout.slices) {
    if (s.faced) FrameSlice(img, clip, layout, s);
    for (int row = 0; row < s.rows; ++row)
      for (int column = 0; column < s.columns; ++column) {
        const Vec4 cell{s.origin[0] + column, s.origin[1] + row, s.origin[2], s.origin[3]};
        const Point corner{s.corner.x + column * c, s.corner.y + row * c};
        FillRect(img, clip, corner.x, corner.y, c, c, CellColour(w, e, cell));
        if (IsMarked(e, cell)) DrawPlayerMark(img, clip, corner, c);
      }
  }
  const std::optional<Point> here = MapCellCorner(layout, w.position);
  if (!here || !InMaze(w, w.position)) return img;  // off the drawn slices: nothing to mark
  FillRect(img, clip, here->x, here->y, c, c, map_colours::Player);
  if (IsMarked(e, w.position)) {  // the player's own mark peeks out of a corner
    const int corner = std::max(1, c / MarkCornerParts);
    FillRect(img, clip, here->x, here->y, corner, corner, map_colours::PlayerMark);
  }
  DrawFacing(img, clip, *here, c, FacingMarkOf(w.facing));
  return img;
}

}  // namespace orvane
