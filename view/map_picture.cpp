// Drawing the map's cells, the player's marks, the player and the facing.
#include "view/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace orvane {
namespace {

// A player's mark: a dot this part of the cell across, ringed in black; cells smaller than this
// are filled whole.
constexpr double MarkDotRadius = 0.24, MarkRingWidth = 0.07;
constexpr int SmallestDottedCell = 6;
// A mark under the player frames the player's cell, this part of the cell thick (at least 2 px).
constexpr int MarkFrameParts = 6;
// Patterns need room: smaller cells are drawn in their colour alone.
constexpr int SmallestPatternCell = 6;
constexpr double SeenDotRadius = 0.13;  // of the cell
constexpr int HatchParts = 3;           // a wall's stripes repeat this many times across a cell
constexpr int GoalChecks = 3;           // the goal's chequer, checks a side
constexpr int StairSteps = 3;

// The pixels a slice may draw in: the picture.
struct Clip {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Clip ClipOf(const MapLayout& l) { return {0, 0, l.width, l.height}; }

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

void DrawFacing(MapImage& img, const Clip& clip, Point corner, int cell, FacingMark mark, const MapColours& m) {
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i)
      if (InFacingMark(mark, (i + 0.5) / cell, (j + 0.5) / cell, cell))
        Plot(img, clip, corner.x + i, corner.y + j, m.facing);
}

void DrawPlayerMark(MapImage& img, const Clip& clip, Point corner, int cell, const MapColours& m) {
  if (cell < SmallestDottedCell) {
    FillRect(img, clip, corner.x, corner.y, cell, cell, m.mark);
    return;
  }
  // A palette with a halo draws it as a second ring as wide as the first, outside it.
  const double radius = MarkDotRadius * cell, width = std::max(1.0, MarkRingWidth * cell), ring = radius + width;
  const double outer = m.markHalo ? ring + width : ring;
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i) {
      const double dx = i + 0.5 - cell / 2.0, dy = j + 0.5 - cell / 2.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > outer) continue;
      const Rgb colour = d <= radius ? m.mark : d <= ring ? m.markRing : *m.markHalo;
      Plot(img, clip, corner.x + i, corner.y + j, colour);
    }
}

// The frame around the slice the player faces into, in the gap around it.
void FrameSlice(MapImage& img, const Clip& clip, const MapLayout& l, const MapSlice& s, Rgb colour) {
  const int t = FrameThickness(l);
  const int left = s.corner.x - t, top = s.corner.y - t;
  const int width = s.columns * l.cell + 2 * t, height = s.rows * l.cell + 2 * t;
  FillRect(img, clip, left, top, width, t, colour);
  FillRect(img, clip, left, top + height - t, width, t, colour);
  FillRect(img, clip, left, top, t, height, colour);
  FillRect(img, clip, left + width - t, top, t, height, colour);
}

Rgb BaseColour(MapCellLook look, const MapColours& m) {
  switch (look) {
    case MapCellLook::Outside: return m.background;
    case MapCellLook::Unknown: return m.unknown;
    case MapCellLook::SeenOpen: return m.seenOpen;
    case MapCellLook::Visited: return m.visited;
    case MapCellLook::Wall: return m.wall;
    case MapCellLook::Goal:
    case MapCellLook::Stairs: break;
  }
  return m.goal;
}

// The patterns are drawn as runs and rectangles, never pixel by pixel: a zoomed map has cells of
// hundreds of pixels, and it is drawn again on every move.
void DrawSeenDot(MapImage& img, const Clip& clip, Point corner, int cell, Rgb colour) {
  const double r = std::max(SeenDotRadius * cell, 0.9), centre = cell / 2.0;
  for (int j = static_cast<int>(centre - r); j <= static_cast<int>(centre + r); ++j) {
    const double dy = j + 0.5 - centre;
    if (dy * dy > r * r) continue;
    const double half = std::sqrt(r * r - dy * dy);
    const int i0 = static_cast<int>(std::ceil(centre - half - 0.5)),
              i1 = static_cast<int>(std::floor(centre + half - 0.5));
    if (i1 >= i0) FillRect(img, clip, corner.x + i0, corner.y + j, i1 - i0 + 1, 1, colour);
  }
}

// Stripes rising to the right: on row j the pixels whose (i + j) mod period is below the stripe.
void DrawHatch(MapImage& img, const Clip& clip, Point corner, int cell, Rgb colour) {
  const int period = std::max(3, cell / HatchParts), stripe = std::max(1, period / 3);
  for (int j = 0; j < cell; ++j)
    for (int i = (period - j % period) % period - period; i < cell; i += period) {
      const int from = std::max(0, i), to = std::min(cell, i + stripe);
      if (to > from) FillRect(img, clip, corner.x + from, corner.y + j, to - from, 1, colour);
    }
}

// Where the k-th of n equal parts of a cell starts.
int PartStart(int k, int n, int cell) { return k * cell / n; }

void DrawChequer(MapImage& img, const Clip& clip, Point corner, int cell, Rgb colour) {
  for (int row = 0; row < GoalChecks; ++row)
    for (int column = (row + 1) % 2; column < GoalChecks; column += 2) {
      const int x0 = PartStart(column, GoalChecks, cell), y0 = PartStart(row, GoalChecks, cell);
      FillRect(img, clip, corner.x + x0, corner.y + y0, PartStart(column + 1, GoalChecks, cell) - x0,
               PartStart(row + 1, GoalChecks, cell) - y0, colour);
    }
}

// Steps rising to the right.
void DrawSteps(MapImage& img, const Clip& clip, Point corner, int cell, Rgb colour) {
  for (int step = 0; step < StairSteps; ++step) {
    const int x0 = PartStart(step, StairSteps, cell), x1 = PartStart(step + 1, StairSteps, cell);
    const int top = cell - PartStart(step + 1, StairSteps + 1, cell);
    FillRect(img, clip, corner.x + x0, corner.y + top, x1 - x0, cell - top, colour);
  }
}

void DrawLook(MapImage& img, const Clip& clip, Point corner, int cell, MapCellLook look, const MapColours& m) {
  FillRect(img, clip, corner.x, corner.y, cell, cell, BaseColour(look, m));
  if (cell < SmallestPatternCell) return;
  switch (look) {
    case MapCellLook::SeenOpen: DrawSeenDot(img, clip, corner, cell, m.seenDot); break;
    case MapCellLook::Wall: DrawHatch(img, clip, corner, cell, m.wallHatch); break;
    case MapCellLook::Goal: DrawChequer(img, clip, corner, cell, m.goalDark); break;
    case MapCellLook::Stairs: DrawSteps(img, clip, corner, cell, m.goalDark); break;
    default: break;
  }
}

// A mark on the player's own cell: a frame inside the cell, clear of the facing mark.
void FramePlayersMark(MapImage& img, const Clip& clip, Point corner, int cell, const MapColours& m) {
  const int t = std::max(2, cell / MarkFrameParts);
  FillRect(img, clip, corner.x, corner.y, cell, t, m.mark);
  FillRect(img, clip, corner.x, corner.y + cell - t, cell, t, m.mark);
  FillRect(img, clip, corner.x, corner.y, t, cell, m.mark);
  FillRect(img, clip, corner.x + cell - t, corner.y, t, cell, m.mark);
  if (!m.markHalo) return;
  // Edged palettes line the frame with the ring's colour, which stands out on the player's cell.
  const int e = std::max(1, t / 2), in = cell - 2 * t;
  FillRect(img, clip, corner.x + t, corner.y + t, in, e, m.markRing);
  FillRect(img, clip, corner.x + t, corner.y + cell - t - e, in, e, m.markRing);
  FillRect(img, clip, corner.x + t, corner.y + t, e, in, m.markRing);
  FillRect(img, clip, corner.x + cell - t - e, corner.y + t, e, in, m.markRing);
}

}  // namespace

MapCellLook LookOf(const World& w, const Exploration& e, const Vec4& cell) {
  if (!InMaze(w, cell)) return MapCellLook::Outside;
  const int16_t code = w.Cell(cell);
  if (code == CellGoal) return w.mode == Mode::Tower ? MapCellLook::Stairs : MapCellLook::Goal;  // always shown
  switch (KnowledgeOf(e, w, cell)) {
    case Knowledge::Visited: return MapCellLook::Visited;
    case Knowledge::Unknown: return MapCellLook::Unknown;
    case Knowledge::Seen: break;
  }
  return code == CellOpen ? MapCellLook::SeenOpen : MapCellLook::Wall;
}

void DrawCellLook(MapImage& img, int left, int top, int cell, MapCellLook look, const MapColours& colours) {
  DrawLook(img, {0, 0, img.width, img.height}, {left, top}, cell, look, colours);
}

void DrawPlayerCell(MapImage& img, int left, int top, int cell, FacingMark facing, const MapColours& colours) {
  const Clip clip{0, 0, img.width, img.height};
  FillRect(img, clip, left, top, cell, cell, colours.player);
  DrawFacing(img, clip, {left, top}, cell, facing, colours);
}

void DrawMarkedCell(MapImage& img, int left, int top, int cell, const MapColours& colours) {
  const Clip clip{0, 0, img.width, img.height};
  DrawLook(img, clip, {left, top}, cell, MapCellLook::SeenOpen, colours);
  DrawPlayerMark(img, clip, {left, top}, cell, colours);
}

FacingMark FacingMarkOf(const Mat4& facing) {
  static constexpr FacingMark Plus[4] = {FacingMark::Right, FacingMark::Up, FacingMark::ZPlus, FacingMark::WPlus};
  static constexpr FacingMark Minus[4] = {FacingMark::Left, FacingMark::Down, FacingMark::ZMinus, FacingMark::WMinus};
  for (int axis = 0; axis < 4; ++axis) {
    if (At(facing, axis, 0) > 0) return Plus[axis];
    if (At(facing, axis, 0) < 0) return Minus[axis];
  }
  return FacingMark::Right;
}

MapImage DrawMap(const World& w, const Exploration& e, const MapLayout& layout, const MapColours& m) {
  MapImage img{layout.width, layout.height, {}};
  img.pixels.assign(static_cast<size_t>(img.width) * img.height, m.background);
  const Clip clip = ClipOf(layout);
  const int c = layout.cell;
  for (const MapSlice& s : layout.slices) {
    const bool holdsPlayer = s.origin[2] == w.position[2] && s.origin[3] == w.position[3];
    if (s.faced || (layout.kind == MapKind::Overview && holdsPlayer && layout.slices.size() > 1))
      FrameSlice(img, clip, layout, s, m.frame);
    for (int row = 0; row < s.rows; ++row)
      for (int column = 0; column < s.columns; ++column) {
        const Vec4 cell{s.origin[0] + column, SliceRowOf(s, row), s.origin[2], s.origin[3]};
        const Point corner{s.corner.x + column * c, s.corner.y + row * c};
        DrawLook(img, clip, corner, c, LookOf(w, e, cell), m);
        if (IsMarked(e, cell)) DrawPlayerMark(img, clip, corner, c, m);
      }
  }
  const std::optional<Point> here = MapCellCorner(layout, w.position);
  if (!here || !InMaze(w, w.position)) return img;  // off the drawn slices: nothing to mark
  FillRect(img, clip, here->x, here->y, c, c, m.player);
  if (IsMarked(e, w.position)) FramePlayersMark(img, clip, *here, c, m);
  DrawFacing(img, clip, *here, c, FacingMarkOf(w.facing), m);
  return img;
}

}  // namespace orvane
