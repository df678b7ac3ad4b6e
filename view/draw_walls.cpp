#include <array>

#include "view/nint.h"
#include "view/renderers.h"
#include "view/wall_cells.h"

namespace orvane {
namespace {

// Cell reached from the player's cell by n forward, a left and b up; view axis 3 of the facing is never read.
Vec4 CellAt(const World& w, int n, int a, int b) {
  Vec4 c{};
  for (int k = 0; k < 4; ++k)
    c[k] = w.position[k] + n * At(w.facing, k, 0) + a * At(w.facing, k, 1) + b * At(w.facing, k, 2);
  return c;
}

bool OpenBeside(const World& w, const Vec4& cell, int axis, int toward) {
  Vec4 p = cell;
  for (int k = 0; k < 4; ++k) p[k] -= toward * At(w.facing, k, axis);
  return w.CellOrBorder(p) == CellOpen;
}

// Side faces only where they look toward the line of sight onto open space; the near face from
// level 1 on (level 0's are larger than the view and the player stands in the centre one).
void DrawCell(const World& w, Canvas& c, int16_t n, int16_t m, float side, LevelCell cell) {
  const auto fade = CellFade(n, cell.a, cell.b, m);
  if (!fade) return;
  const Vec4 at = CellAt(w, n, cell.a, cell.b);
  const int16_t code = w.CellOrBorder(at);
  c.SetFillColor(FadedColour(w.wallColour, code == CellGoal, *fade));
  c.SetOutlineColor(0);
  if (code == CellOpen) return;
  const CellFaces f = FacesOf(c.ScaleWidth(), c.ScaleHeight(), side, cell.a, cell.b);
  if (cell.a != 0 && OpenBeside(w, at, 1, SignOf(cell.a))) c.Polygon(f.lateral);
  if (cell.b != 0 && OpenBeside(w, at, 2, SignOf(cell.b))) c.Polygon(f.vertical);
  if (n >= 1) c.Polygon(f.nearFace);
}

}  // namespace

void DrawWalls(const World& w, Canvas& c, int16_t n, int16_t m) {
  const float side = FaceSide(c.ScaleWidth(), n);
  for (const LevelCell cell : LevelOrder(n, m)) DrawCell(w, c, n, m, side, cell);
  if (n > 0) DrawWalls(w, c, static_cast<int16_t>(n - 1), m);
  // The window refresh after each level shows nothing new here: the view refreshes once at the end.
}

void DrawPolygonView(const World& w, Canvas& c, int16_t n) {
  c.Clear();
  DrawWalls(w, c, n, n);
  c.Refresh();
}

}  // namespace orvane
