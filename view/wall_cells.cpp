/*
 * Computes the polygon painter's pure parts per level: reach and painter's order of cells, fade
 * and faded colour, face size and screen quads; one level n and deepest level m drive them all.
 */
#include "view/wall_cells.h"

#include <cmath>

#include "view/nint.h"

namespace orvane {

// With m = 4, levels 0 to 4 reach 1, 1, 2, 3 and 3.
int16_t LevelReach(int16_t n, int16_t m) {
  if (n == 0) return 1;
  if (n == m) return static_cast<int16_t>(m - 1);
  return n;
}

float FaceSide(float width, int16_t n) {
  // Each level deeper halves the side: width 600 gives 1000 at level 0 and 500 at level 1.
  return static_cast<float>(static_cast<double>(width) / 0.6 / std::ldexp(1.0, n));
}

namespace {

// -R..-1, then R..1, then 0: both halves outermost first, the centre last.
std::vector<int16_t> OuterFirst(int16_t reach) {
  std::vector<int16_t> out;
  for (int i = -reach; i <= -1; ++i) out.push_back(static_cast<int16_t>(i));
  for (int i = reach; i >= 1; --i) out.push_back(static_cast<int16_t>(i));
  out.push_back(0);
  return out;
}

}  // namespace

std::vector<LevelCell> LevelOrder(int16_t n, int16_t m) {
  // Reach 1 gives steps -1, 1, 0 and nine cells, with a in the outer loop.
  const std::vector<int16_t> steps = OuterFirst(LevelReach(n, m));
  std::vector<LevelCell> cells;
  cells.reserve(steps.size() * steps.size());
  for (int16_t a : steps)
    for (int16_t b : steps) cells.push_back({a, b});
  return cells;
}

std::optional<float> CellFade(int16_t n, int16_t a, int16_t b, int16_t m) {
  // n 2, a 1, b 2 with m 4: d is 3 and the fade 0.4.
  const float d = static_cast<float>(std::sqrt(static_cast<double>(n * n + a * a + b * b)));
  if (d > m + 1) return std::nullopt;
  return static_cast<float>(1.0 - static_cast<double>(d) / (m + 1));
}

Rgb FadedColour(const std::array<int16_t, 3>& wallColour, bool goal, float fade) {
  const double f = fade;
  const double r0 = wallColour[0], g0 = wallColour[1], b0 = wallColour[2];
  if (goal) return MakeRgb(Nint32((g0 + b0) * f / 2), Nint32((r0 + b0) * f / 2), Nint32((r0 + g0) * f / 2));
  return MakeRgb(Nint32(r0 * f), Nint32(g0 * f), Nint32(b0 * f));
}

Rgb MazeFadedColour(const MazeColours& colours, bool goal, float fade) {
  if (!goal || !colours.goal) return FadedColour(colours.wall, goal, fade);
  return FadedColour(*colours.goal, false, fade);
}

CellFaces FacesOf(float width, float height, float side, int16_t a, int16_t b) {
  const double w = width, h = height, s = side;
  CellFaces f{};
  // a = 0 centres the face; each unit of a moves it one side left: width 600, side 100, a 1 give
  // x0 150 and x1 250.
  f.x0 = Nint32(w / 2 - s * a - s / 2);
  f.y0 = Nint32(h / 2 - s * b - s / 2);
  const int32_t x1 = Nint32(f.x0 + s), y1 = Nint32(f.y0 + s);
  // Halfway from a point to the centre of the view: the same edge one level deeper.
  auto mid = [&](Point p) { return Point{Nint32((p.x + w / 2) / 2), Nint32((p.y + h / 2) / 2)}; };
  // A cell off to one side shows the face on its edge nearest the centre.
  const int32_t xe = a > 0 ? x1 : f.x0;
  const int32_t ye = b > 0 ? y1 : f.y0;
  f.lateral = {Point{xe, f.y0}, Point{xe, y1}, mid({xe, y1}), mid({xe, f.y0})};
  f.vertical = {Point{f.x0, ye}, Point{x1, ye}, mid({x1, ye}), mid({f.x0, ye})};
  f.nearFace = {Point{f.x0, f.y0}, Point{x1, f.y0}, Point{x1, y1}, Point{f.x0, y1}};
  return f;
}

}  // namespace orvane
