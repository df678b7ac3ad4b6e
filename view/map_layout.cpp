// Where the map's slices stand: the overview of the whole box and the local map around the player.
#include <algorithm>

#include "view/map_picture.h"

namespace orvane {
namespace {

// The local map's first span, and the most it shows when zoomed out.
constexpr int DefaultLocalSpan = 9;
constexpr int MinLocalSpan = 3;
constexpr int OverviewZoomHalves = 2;  // each zoom step above 0 magnifies by half the fitted cell

int GapFor(int cell) { return std::max(2, cell / 2); }

// Pixels taken by `count` slices of `cells` cells in a row, with the gaps between them.
int SpanOf(int count, int cells, int cell, int extraGap = 0) {
  return count * cells * cell + (count - 1) * (GapFor(cell) + extraGap);
}

// The largest cell with which `columns` x `rows` slices of `cells` fit the room (at least 1).
int FittedCell(int columns, int rows, int cells, int roomX, int roomY, int rowGap) {
  int cell = 1;
  while (SpanOf(columns, cells, cell + 1) <= roomX && SpanOf(rows, cells, cell + 1, rowGap) <= roomY) ++cell;
  return cell;
}

// Slice k of the overview: 3-D the z-slice k; 4-D the w-slice k of the layer `centre` stands in.
Vec4 OverviewSliceOrigin(Dimension d, int k, const Vec4& centre) {
  switch (d) {
    case Dimension::Two: return PracticeStartCell;
    case Dimension::Three: return {BoxLow, BoxLow, BoxLow + k, BoxLow};
    case Dimension::Four: break;
  }
  return {BoxLow, BoxLow, std::clamp(centre[2], BoxLow, BoxHigh), BoxLow + k};
}

// The index of the overview slice a cell lies in.
int OverviewSliceOf(Dimension d, const Vec4& cell) {
  if (d == Dimension::Three) return std::clamp(cell[2] - BoxLow, 0, BoxCells - 1);
  if (d == Dimension::Four) return std::clamp(cell[3] - BoxLow, 0, BoxCells - 1);
  return 0;
}

// How many overview slices to a row gives the largest cells, and that cell.
struct OverviewGrid {
  int columns = 1, rows = 1, cell = 1;
};
OverviewGrid BestGrid(int slices, int roomX, int roomY, int band) {
  OverviewGrid best{slices, 1, 0};
  for (int columns = slices; columns >= 1; --columns) {  // on a tie the wider rows win
    const int rows = (slices + columns - 1) / columns;
    const int cell = FittedCell(columns, rows, BoxCells, roomX, roomY - band, band);
    if (cell > best.cell) best = {columns, rows, cell};
  }
  return best;
}

// Where the content starts along one axis: centred when it fits; otherwise with `focus` (a
// pixel of the content) at the middle of the room, but never leaving room empty at either end.
int PlaceAlong(int roomStart, int room, int content, int focus) {
  if (content <= room) return roomStart + (room - content) / 2;
  return std::clamp(roomStart + room / 2 - focus, roomStart + room - content, roomStart);
}

// A neighbour slice of the local map: where it stands in the 3 x 3 arrangement and which way it
// lies from the player's slice.
struct LocalSlot {
  int column, row;
  int dz, dw;
};
// Up on the screen is +z and +y, as the player's up and left are at the start (facing +x).
constexpr LocalSlot CentreSlot{0, 0, 0, 0};
constexpr LocalSlot ThreeDSlots[] = {{0, 0, 1, 0}, {0, 1, 0, 0}, {0, 2, -1, 0}};
constexpr LocalSlot FourDSlots[] = {{1, 0, 1, 0}, {0, 1, 0, -1}, {1, 1, 0, 0}, {2, 1, 0, 1}, {1, 2, -1, 0}};

std::vector<LocalSlot> SlotsFor(Dimension d) {
  if (d == Dimension::Three) return {std::begin(ThreeDSlots), std::end(ThreeDSlots)};
  if (d == Dimension::Four) return {std::begin(FourDSlots), std::end(FourDSlots)};
  return {CentreSlot};
}

// +1 or -1 when the player faces along this world axis, else 0.
int FacingAlong(const Mat4& facing, int axis) { return At(facing, axis, 0); }

}  // namespace

int SliceRowOf(const MapSlice& s, int y) { return s.origin[1] + s.rows - 1 - y; }

int LocalMapSpan(int zoom) { return std::max(MinLocalSpan, DefaultLocalSpan - 2 * zoom); }

int OverviewSliceCount(Dimension d) { return d == Dimension::Two ? 1 : BoxCells; }

MapLayout LayOutOverview(Dimension d, int width, int height, MapMargins margins, int zoom, const Vec4& centre) {
  MapLayout l;
  l.kind = MapKind::Overview;
  l.dimension = d;
  l.margins = margins;
  l.width = std::max(1, width);
  l.height = std::max(1, height);
  const int slices = OverviewSliceCount(d);
  const int roomX = l.width - 2, roomY = l.height - 2;
  const OverviewGrid grid = BestGrid(slices, roomX, roomY, margins.top);
  l.cell = zoom > 0 ? grid.cell * (OverviewZoomHalves + zoom) / OverviewZoomHalves : grid.cell;
  l.gap = GapFor(l.cell);
  const int pitchX = BoxCells * l.cell + l.gap, pitchY = pitchX + margins.top;
  const int focus = OverviewSliceOf(d, centre);
  const int focusX = focus % grid.columns * pitchX + (centre[0] - BoxLow) * l.cell + l.cell / 2;
  const int focusY = focus / grid.columns * pitchY + margins.top + (centre[1] - BoxLow) * l.cell + l.cell / 2;
  const int contentX = SpanOf(grid.columns, BoxCells, l.cell);
  const int contentY = SpanOf(grid.rows, BoxCells, l.cell, margins.top) + margins.top;
  const int left = PlaceAlong(0, std::max(0, roomX), contentX, focusX);
  const int top = PlaceAlong(0, std::max(0, roomY), contentY, focusY);
  if (zoom <= 0) {  // a window too small still gets the whole box, in one-pixel cells
    l.width = std::max(l.width, left + contentX);
    l.height = std::max(l.height, top + contentY);
  }
  for (int k = 0; k < slices; ++k)
    l.slices.push_back({{left + k % grid.columns * pitchX, top + k / grid.columns * pitchY + margins.top},
                        OverviewSliceOrigin(d, k, centre),
                        BoxCells,
                        BoxCells,
                        false});
  return l;
}

MapLayout LayOutLocalMap(const World& w, int width, int height, MapMargins margins, int zoom) {
  MapLayout l;
  l.kind = MapKind::Local;
  l.dimension = w.dimension;
  l.margins = margins;
  l.width = std::max(1, width);
  l.height = std::max(1, height);
  const std::vector<LocalSlot> slots = SlotsFor(w.dimension);
  int columns = 0, rows = 0;
  for (const LocalSlot& s : slots) columns = std::max(columns, s.column + 1), rows = std::max(rows, s.row + 1);
  const int span = LocalMapSpan(zoom);
  const int roomX = l.width - 2, roomY = l.height - margins.top - 2;
  l.cell = FittedCell(columns, rows, span, roomX, roomY, margins.top);
  l.gap = GapFor(l.cell);
  const int pitchX = span * l.cell + l.gap, pitchY = pitchX + margins.top;
  const int left = PlaceAlong(0, roomX, SpanOf(columns, span, l.cell), 0);
  const int top = PlaceAlong(margins.top, roomY, SpanOf(rows, span, l.cell, margins.top), 0);
  for (const LocalSlot& s : slots) {
    const Vec4 origin{w.position[0] - span / 2, w.position[1] - span / 2, w.position[2] + s.dz, w.position[3] + s.dw};
    const bool faced =
        (s.dz != 0 && s.dz == FacingAlong(w.facing, 2)) || (s.dw != 0 && s.dw == FacingAlong(w.facing, 3));
    l.slices.push_back({{left + s.column * pitchX, top + s.row * pitchY}, origin, span, span, faced});
  }
  return l;
}

std::optional<Point> MapCellCorner(const MapLayout& layout, const Vec4& cell) {
  for (const MapSlice& s : layout.slices) {
    const int column = cell[0] - s.origin[0], row = SliceRowOf(s, cell[1]);
    if (cell[2] != s.origin[2] || cell[3] != s.origin[3]) continue;
    if (column < 0 || column >= s.columns || row < 0 || row >= s.rows) continue;
    return Point{s.corner.x + column * layout.cell, s.corner.y + row * layout.cell};
  }
  return std::nullopt;
}

std::optional<Vec4> MapCellAt(const MapLayout& layout, Point p) {
  for (const MapSlice& s : layout.slices) {
    if (p.x < s.corner.x || p.y < s.corner.y) continue;
    const int column = (p.x - s.corner.x) / layout.cell, row = (p.y - s.corner.y) / layout.cell;
    if (column >= s.columns || row >= s.rows) continue;
    return Vec4{s.origin[0] + column, SliceRowOf(s, row), s.origin[2], s.origin[3]};
  }
  return std::nullopt;
}

}  // namespace orvane
