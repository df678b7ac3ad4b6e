// The polygon painter: which cells each level visits, their sizes, fades and colours, and the
// faces a few small scenes draw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/view_worlds.h"
#include "view/renderers.h"
#include "view/wall_cells.h"

namespace orvane {
namespace {

using testing::ViewWorld;
using Op = RecordingCanvas::Op;

std::vector<Op> Polygons(const RecordingCanvas& c) { return c.Of(Op::Polygon); }
int Width(const Op& op) { return op.pts[1].x - op.pts[0].x; }

TEST(ViewWalls, ReachAndFaceSidePerLevel) {
  struct Row {
    int16_t n, reach;
    double sideOverWidth;
  };
  for (const Row r : {Row{4, 3, 0.1042}, Row{3, 3, 0.2083}, Row{2, 2, 0.4167}, Row{1, 1, 0.8333}, Row{0, 1, 1.6667}}) {
    EXPECT_EQ(LevelReach(r.n, 4), r.reach) << r.n;
    EXPECT_NEAR(FaceSide(390, r.n) / 390.0, r.sideOverWidth, 1e-4) << r.n;
  }
}

TEST(ViewWalls, CellsVisitedPerLevelWithinDistanceFive) {
  const int expected[5] = {9, 9, 25, 45, 29};
  for (int16_t n = 0; n <= 4; ++n) {
    int visited = 0;
    for (const LevelCell c : LevelOrder(n, 4)) visited += CellFade(n, c.a, c.b, 4).has_value();
    EXPECT_EQ(visited, expected[n]) << "level " << n;
  }
  // The corners of level 3 lie beyond distance 5; level 4 keeps a^2 + b^2 <= 9.
  EXPECT_FALSE(CellFade(3, 3, 3, 4));
  EXPECT_TRUE(CellFade(3, 3, 2, 4));
  EXPECT_TRUE(CellFade(4, 3, 0, 4));
  EXPECT_FALSE(CellFade(4, 3, 1, 4));
}

TEST(ViewWalls, VisitingOrderRightThenLeftThenCentreOutermostFirst) {
  const std::vector<LevelCell> level1 = {{-1, -1}, {-1, 1}, {-1, 0}, {1, -1}, {1, 1}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
  EXPECT_EQ(LevelOrder(1, 4), level1);
  const std::vector<LevelCell> level2 = LevelOrder(2, 4);
  ASSERT_EQ(level2.size(), 25u);
  const std::vector<LevelCell> firstColumn = {{-2, -2}, {-2, -1}, {-2, 2}, {-2, 1}, {-2, 0}};
  EXPECT_EQ(std::vector<LevelCell>(level2.begin(), level2.begin() + 5), firstColumn);
  EXPECT_EQ(level2[5], (LevelCell{-1, -2}));
  EXPECT_EQ(level2[10], (LevelCell{2, -2}));
  EXPECT_EQ(level2.back(), (LevelCell{0, 0}));
}

TEST(ViewWalls, FadeAndColoursByDistance) {
  struct Row {
    int16_t n, a, b;
    float fade;
    Rgb wall, goal;
  };
  const Row rows[] = {
      {1, 0, 0, 0.8f, MakeRgb(0, 204, 0), MakeRgb(102, 0, 102)},
      {0, 1, 0, 0.8f, MakeRgb(0, 204, 0), MakeRgb(102, 0, 102)},
      {2, 0, 0, 0.6f, MakeRgb(0, 153, 0), MakeRgb(77, 0, 77)},
      {3, 0, 0, 0.4f, MakeRgb(0, 102, 0), MakeRgb(51, 0, 51)},
      {4, 0, 0, 0.2f, MakeRgb(0, 51, 0), MakeRgb(26, 0, 26)},
      {1, 1, 0, 0.71716f, MakeRgb(0, 183, 0), MakeRgb(91, 0, 91)},
      {4, 3, 0, 0.0f, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0)},
  };
  const std::array<int16_t, 3> green = {0, 255, 0};
  for (const Row& r : rows) {
    const auto f = CellFade(r.n, r.a, r.b, 4);
    ASSERT_TRUE(f);
    EXPECT_NEAR(*f, r.fade, 1e-5) << r.n << "," << r.a << "," << r.b;
    EXPECT_EQ(FadedColour(green, false, *f), r.wall) << r.n << "," << r.a << "," << r.b;
    EXPECT_EQ(FadedColour(green, true, *f), r.goal) << r.n << "," << r.a << "," << r.b;
  }
  // The goal's 77 and 26 come from the fade held in single precision; kept in double it gives 76, 25.
  EXPECT_EQ(std::nearbyint(255 * (1.0 - 2.0 / 5) / 2), 76);
  EXPECT_EQ(std::nearbyint(255 * (1.0 - 4.0 / 5) / 2), 25);
}

TEST(ViewWalls, ChannelsAboveFullAreDrawnFull) {
  EXPECT_EQ(FadedColour({298, 10, 0}, false, 1.0f), MakeRgb(255, 10, 0));
  EXPECT_EQ(FadedColour({298, 260, 0}, false, 0.8f), MakeRgb(238, 208, 0));
}

TEST(ViewWalls, NoMazeYetDrawsAnEmptyView) {
  World w;
  w.position = {4, 4, 4, 4};
  w.facing = IdentityDir();
  RecordingCanvas c;
  DrawPolygonView(w, c, 4);
  ASSERT_EQ(c.ops.size(), 2u);
  EXPECT_EQ(c.ops.front().kind, Op::Clear);
  EXPECT_EQ(c.ops.back().kind, Op::Refresh);
}

// Only the player's cell open: every visited cell of levels 4..1 shows its near face, far to
// near, and the player's four neighbours their side faces toward the player.
TEST(ViewWalls, EnclosedPlayerDrawsEveryVisitedCellFarToNear) {
  ViewWorld v;
  v.SolidBox();
  v.Set(v.w.position, CellOpen);
  RecordingCanvas c(384, 384);  // face sides 40, 80, 160, 320: whole pixels
  DrawPolygonView(v.w, c, 4);
  const auto polys = Polygons(c);
  ASSERT_EQ(polys.size(), 29u + 45u + 25u + 9u + 4u);
  std::vector<int> widths;
  for (size_t i = 0; i < 108; ++i) widths.push_back(Width(polys[i]));
  std::vector<int> expected;
  for (auto [count, width] : {std::pair{29, 40}, {45, 80}, {25, 160}, {9, 320}})
    expected.insert(expected.end(), count, width);
  EXPECT_EQ(widths, expected);
  EXPECT_EQ(c.ops.front().kind, Op::Clear);
  EXPECT_EQ(c.ops.back().kind, Op::Refresh);
  EXPECT_EQ(c.Of(Op::Refresh).size(), 1u);
}

TEST(ViewWalls, WallOneCellAheadIsACentredSquareWithTrapezoidsAround) {
  ViewWorld v;
  v.SolidBox();
  v.Set(v.w.position, CellOpen);
  const float W = 390;
  RecordingCanvas c(W, W);
  DrawPolygonView(v.w, c, 4);
  const auto polys = Polygons(c);
  const Op& square = polys[polys.size() - 5];  // the level-1 centre, before the four side walls
  EXPECT_EQ(square.fill, MakeRgb(0, 204, 0));
  EXPECT_EQ(square.outline, 0u);
  const auto& p = square.pts;
  EXPECT_NEAR(p[1].x - p[0].x, 0.8333 * W, 1.0);
  EXPECT_NEAR(p[2].y - p[1].y, 0.8333 * W, 1.0);
  EXPECT_NEAR((p[0].x + p[1].x) / 2.0, W / 2, 1.0);
  EXPECT_NEAR((p[0].y + p[3].y) / 2.0, W / 2, 1.0);
  // Each side wall runs from beyond the view's edge inward to the square's edge.
  for (size_t i = polys.size() - 4; i < polys.size(); ++i) {
    const Op& t = polys[i];
    EXPECT_EQ(t.fill, MakeRgb(0, 204, 0));
    for (int k : {0, 1}) EXPECT_TRUE(t.pts[k].x < 0 || t.pts[k].x > W || t.pts[k].y < 0 || t.pts[k].y > W) << i;
    for (int k : {2, 3}) {
      const bool onSquareX = std::abs(t.pts[k].x - p[0].x) <= 1 || std::abs(t.pts[k].x - p[1].x) <= 1;
      const bool onSquareY = std::abs(t.pts[k].y - p[0].y) <= 1 || std::abs(t.pts[k].y - p[3].y) <= 1;
      EXPECT_TRUE(onSquareX && onSquareY) << i << " point " << k;
    }
  }
}

TEST(ViewWalls, CellAtDistanceFiveIsPaintedBlackAndBeyondIsSkipped) {
  ViewWorld v;
  v.Figure(4, "Blank");
  v.w.position = {10, 10, 10, 10};
  v.Set(v.Rel(4, 3, 0), CellWall);  // distance exactly 5
  v.Set(v.Rel(4, 3, 1), CellWall);  // distance above 5
  RecordingCanvas c;
  DrawPolygonView(v.w, c, 4);
  const auto polys = Polygons(c);
  ASSERT_EQ(polys.size(), 2u);  // its side face toward the centre column, then its near face
  for (const Op& op : polys) {
    EXPECT_EQ(op.fill, 0u);
    EXPECT_EQ(op.outline, 0u);
  }
  EXPECT_EQ(polys[1].pts[0], (Point{53, 175}));  // a = 3 at level 4: left of the centre column
}

TEST(ViewWalls, GoalTwoAheadAndNoSideFaceTowardIt) {
  ViewWorld v;
  v.Figure(4, "Blank");
  v.w.position = {10, 10, 10, 10};
  v.Set(v.Rel(2, 0, 0), CellGoal);
  v.Set(v.Rel(2, 1, 0), CellWall);
  RecordingCanvas c;
  DrawPolygonView(v.w, c, 4);
  auto polys = Polygons(c);
  ASSERT_EQ(polys.size(), 2u);  // the wall's near face only, then the goal's
  EXPECT_EQ(polys[1].fill, MakeRgb(77, 0, 77));
  EXPECT_EQ(polys[0].pts[1].x, polys[1].pts[0].x);  // the wall's near face, left of the goal's

  v.Set(v.Rel(2, 0, 0), CellOpen);  // open beside it: the wall shows its side face too
  RecordingCanvas open;
  DrawPolygonView(v.w, open, 4);
  polys = Polygons(open);
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_EQ(polys[0].pts[0].x, polys[1].pts[1].x);  // the side face stands on the near face's right edge
}

TEST(ViewWalls, FourthViewAxisIsNeverRead) {
  ViewWorld v;
  v.Practice(4, 2, 7);
  v.w.facing = Turned(v.w, Turned(v.w, IdentityDir(), 2), 8);
  RecordingCanvas a, b;
  DrawPolygonView(v.w, a, 4);
  for (int k = 0; k < 4; ++k) At(v.w.facing, k, 3) = 0;
  DrawPolygonView(v.w, b, 4);
  ASSERT_EQ(a.ops.size(), b.ops.size());
  for (size_t i = 0; i < a.ops.size(); ++i) {
    EXPECT_EQ(a.ops[i].kind, b.ops[i].kind);
    EXPECT_EQ(a.ops[i].fill, b.ops[i].fill);
    EXPECT_EQ(a.ops[i].pts, b.ops[i].pts);
  }
  EXPECT_GT(a.Of(Op::Polygon).size(), 20u);
}

}  // namespace
}  // namespace orvane
