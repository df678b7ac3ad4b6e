#include "view/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

int GapFor(int cell) { return std::max(2, cell / 2); }

int SliceSpan(int cell) { return BoxCells * cell; }

int SpanOf(int count, int cell) { return count * SliceSpan(cell) + (count - 1) * GapFor(cell); }

void FillSquare(MapImage& img, Point corner, int side, Rgb colour) {
  for (int y = corner.y; y < corner.y + side; ++y)
    std::fill_n(img.pixels.begin() + static_cast<size_t>(y) * img.width + corner.x, side, colour);
}

// Inside the marker, in cell units 0..1 with the cell's centre at (0.5, 0.5). Rings and hollow
// diamonds keep a rim of at least one pixel at small sizes.
bool InMark(FacingMark mark, double u, double v, int cell) {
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

void DrawMark(MapImage& img, Point corner, int cell, FacingMark mark) {
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i)
      if (InMark(mark, (i + 0.5) / cell, (j + 0.5) / cell, cell))
        img.pixels[static_cast<size_t>(corner.y + j) * img.width + corner.x + i] = map_colours::Marker;
}

Rgb CellColour(const World& w, const Exploration& e, const Vec4& cell) {
  const int16_t code = w.Cell(cell);
  if (code == CellGoal) return map_colours::Goal;  // its cell is given in the strip anyway
  if (HasStoodOn(e, cell)) return map_colours::StoodOn;
  if (!HasSeen(e, w, cell)) return map_colours::Unexplored;
  return code == CellOpen ? map_colours::SeenOpen : map_colours::Wall;
}

// The slices' cells: z and w of each slice column and row.
Vec4 SliceCell(const MapLayout& layout, int column, int row, int x, int y) {
  switch (layout.dimension) {
    case Dimension::Two: return {x, y, BoxLow, BoxLow};
    case Dimension::Three: return {x, y, BoxLow + column, BoxLow};
    case Dimension::Four: break;
  }
  return {x, y, BoxLow + row, BoxLow + column};
}

}  // namespace

MapLayout LayOutMap(Dimension d, int width, int height, MapMargins margins) {
  MapLayout layout;
  layout.dimension = d;
  layout.width = std::max(1, width);
  layout.height = std::max(1, height);
  layout.columns = d == Dimension::Two ? 1 : BoxCells;
  layout.rows = d == Dimension::Four ? BoxCells : 1;
  const int roomX = layout.width - margins.left - 2, roomY = layout.height - margins.top - 2;
  int cell = 1;
  while (SpanOf(layout.columns, cell + 1) <= roomX && SpanOf(layout.rows, cell + 1) <= roomY) ++cell;
  layout.cell = cell;
  layout.gap = GapFor(cell);
  // Centred in the room left after the margins; a window too small still gets one-pixel cells.
  layout.left = margins.left + std::max(0, (roomX - SpanOf(layout.columns, cell)) / 2);
  layout.top = margins.top + std::max(0, (roomY - SpanOf(layout.rows, cell)) / 2);
  layout.width = std::max(layout.width, layout.left + SpanOf(layout.columns, cell));
  layout.height = std::max(layout.height, layout.top + SpanOf(layout.rows, cell));
  return layout;
}

Point MapCellCorner(const MapLayout& layout, const Vec4& cell) {
  int column = 0, row = 0;
  if (layout.dimension == Dimension::Three) column = cell[2] - BoxLow;
  if (layout.dimension == Dimension::Four) column = cell[3] - BoxLow, row = cell[2] - BoxLow;
  const int pitch = SliceSpan(layout.cell) + layout.gap;
  return {layout.left + column * pitch + (cell[0] - BoxLow) * layout.cell,
          layout.top + row * pitch + (cell[1] - BoxLow) * layout.cell};
}

std::vector<MapLabel> MapLabels(const MapLayout& layout, MapMargins margins) {
  std::vector<MapLabel> labels;
  const int span = SliceSpan(layout.cell), pitch = span + layout.gap;
  const int topBand = layout.top - margins.top, leftBand = layout.left - margins.left;
  if (layout.dimension == Dimension::Two) {
    labels.push_back({"x →", layout.left, topBand, span, margins.top});
    labels.push_back({"y ↓", leftBand, layout.top, margins.left, span});
    return labels;
  }
  if (layout.dimension == Dimension::Three) {
    for (int c = 0; c < layout.columns; ++c)
      labels.push_back({"z=" + std::to_string(c), layout.left + c * pitch, topBand, span, margins.top});
    return labels;
  }
  // 4-D: bare numbers keep the columns apart at small sizes; the corner names the axes.
  labels.push_back({"z↓ w→", leftBand, topBand, margins.left, margins.top});
  for (int c = 0; c < layout.columns; ++c)
    labels.push_back({std::to_string(c), layout.left + c * pitch, topBand, span, margins.top});
  for (int r = 0; r < layout.rows; ++r)
    labels.push_back({std::to_string(r), leftBand, layout.top + r * pitch, margins.left, span});
  return labels;
}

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
  for (int row = 0; row < layout.rows; ++row)
    for (int column = 0; column < layout.columns; ++column)
      for (int y = BoxLow; y <= BoxHigh; ++y)
        for (int x = BoxLow; x <= BoxHigh; ++x) {
          const Vec4 cell = SliceCell(layout, column, row, x, y);
          FillSquare(img, MapCellCorner(layout, cell), layout.cell, CellColour(w, e, cell));
        }
  for (int axis = 0; axis < 4; ++axis)  // off the drawn slices: nothing to mark
    if (!InBox(w.position[axis]) || (axis >= AxisCount(w.dimension) && w.position[axis] != BoxLow)) return img;
  const Point here = MapCellCorner(layout, w.position);
  FillSquare(img, here, layout.cell, map_colours::Player);
  DrawMark(img, here, layout.cell, FacingMarkOf(w.facing));
  return img;
}

}  // namespace orvane
