#include <algorithm>
#include <array>
#include <cmath>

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

// One face the painter draws, and the open cell it looks onto.
struct PaintedFace {
  std::array<Point, 4> corners;
  Vec4 onto;
};

// What the painter does with one cell: its colour (set even for an open cell, which draws nothing)
// and its faces in painting order. Side faces only where they look toward the line of sight onto
// open space; the near face from level 1 on (level 0's are larger than the view and the player
// stands in the centre one).
struct PaintedCell {
  Vec4 cell;
  Rgb fill;
  std::array<PaintedFace, 3> faces;
  int faceCount = 0;
};

std::optional<PaintedCell> PaintCell(const World& w, float width, float height, int16_t n, int16_t m, float side,
                                     LevelCell level) {
  const auto fade = CellFade(n, level.a, level.b, m);
  if (!fade) return std::nullopt;
  PaintedCell p{CellAt(w, n, level.a, level.b), 0, {}, 0};
  const int16_t code = w.CellOrBorder(p.cell);
  p.fill = MazeFadedColour(ColoursShown(w), code == CellGoal, *fade);
  if (code == CellOpen) return p;
  const CellFaces f = FacesOf(width, height, side, level.a, level.b);
  const int a = level.a, b = level.b;
  if (a != 0 && OpenBeside(w, p.cell, 1, SignOf(a)))
    p.faces[p.faceCount++] = {f.lateral, CellAt(w, n, a - SignOf(a), b)};
  if (b != 0 && OpenBeside(w, p.cell, 2, SignOf(b)))
    p.faces[p.faceCount++] = {f.vertical, CellAt(w, n, a, b - SignOf(b))};
  if (n >= 1) p.faces[p.faceCount++] = {f.nearFace, CellAt(w, n - 1, a, b)};
  return p;
}

// Every painted cell of levels n down to 0, farthest first, as the painter visits them.
template <class Visit>
void ForEachPaintedCell(const World& w, float width, float height, int16_t n, int16_t m, Visit visit) {
  for (int16_t level = n; level >= 0; --level) {
    const float side = FaceSide(width, level);
    for (const LevelCell cell : LevelOrder(level, m))
      if (const auto painted = PaintCell(w, width, height, level, m, side, cell)) visit(*painted);
  }
}

// The cells behind the faces still in view are found by painting the faces' numbers instead of
// their colours into a small picture: what is left in it is what the player sees.
constexpr int ShownPictureWidth = 240;
constexpr int32_t NoFace = -1;

void FillQuad(std::vector<int32_t>& picture, int width, int height, const std::array<Point, 4>& corners, double scale,
              int32_t id) {
  double top = height, bottom = 0;
  for (const Point& p : corners) top = std::min(top, p.y * scale), bottom = std::max(bottom, p.y * scale);
  const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  const int y1 = std::min(height - 1, static_cast<int>(std::floor(bottom - 0.5)));
  for (int y = y0; y <= y1; ++y) {
    const double cy = y + 0.5;
    double left = width, right = -1;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point& p = corners[i];
      const Point& q = corners[(i + 1) % corners.size()];
      const double py = p.y * scale, qy = q.y * scale;
      if ((cy < std::min(py, qy)) || (cy > std::max(py, qy)) || py == qy) continue;
      const double x = p.x * scale + (cy - py) / (qy - py) * (q.x - p.x) * scale;
      left = std::min(left, x), right = std::max(right, x);
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(right - 0.5)));
    for (int x = x0; x <= x1; ++x) picture[static_cast<size_t>(y) * width + x] = id;
  }
}

void NoteShown(std::vector<uint8_t>& shown, const Vec4& cell) {
  for (int32_t c : cell)
    if (!InGrid(c)) return;
  shown[CellIndex(cell[0], cell[1], cell[2], cell[3])] = 1;
}

}  // namespace

void DrawWalls(const World& w, Canvas& c, int16_t n, int16_t m) {
  const float width = c.ScaleWidth(), height = c.ScaleHeight();
  ForEachPaintedCell(w, width, height, n, m, [&c](const PaintedCell& p) {
    c.SetFillColor(p.fill);
    c.SetOutlineColor(0);
    for (int i = 0; i < p.faceCount; ++i) c.Polygon(p.faces[i].corners);
  });
  // The window refresh after each level shows nothing new here: the view refreshes once at the end.
}

void DrawPolygonView(const World& w, Canvas& c, int16_t n) {
  c.Clear();
  DrawWalls(w, c, n, n);
  c.Refresh();
}

void NoteCellsShownByWalls(const World& w, float width, float height, int16_t n, std::vector<uint8_t>& shown) {
  if (width <= 0 || height <= 0) return;
  const double scale = ShownPictureWidth / static_cast<double>(width);
  const int pw = ShownPictureWidth, ph = std::max(1, static_cast<int>(std::lround(height * scale)));
  std::vector<int32_t> picture(static_cast<size_t>(pw) * ph, NoFace);
  std::vector<std::array<Vec4, 2>> faces;  // by number: the wall and the open cell it looks onto
  ForEachPaintedCell(w, width, height, n, n, [&](const PaintedCell& p) {
    for (int i = 0; i < p.faceCount; ++i) {
      FillQuad(picture, pw, ph, p.faces[i].corners, scale, static_cast<int32_t>(faces.size()));
      faces.push_back({p.cell, p.faces[i].onto});
    }
  });
  NoteShown(shown, w.position);
  std::vector<bool> seen(faces.size(), false);
  for (int32_t id : picture)
    if (id != NoFace) seen[id] = true;
  for (size_t i = 0; i < faces.size(); ++i)
    if (seen[i]) NoteShown(shown, faces[i][0]), NoteShown(shown, faces[i][1]);
}

}  // namespace orvane
