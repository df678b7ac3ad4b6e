// The block ray-caster: tables, the walk and its distances, shades and colours, glides, the
// block grid, and the fast frame caster against the step-by-step walk.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "tests/view_worlds.h"
#include "view/ray_frame.h"
#include "view/ray_walk.h"
#include "view/renderers.h"

namespace orvane {
namespace {

using testing::TurnFrame;
using testing::ViewWorld;
using Op = RecordingCanvas::Op;

DrawState Drawing(const World& w, const Canvas& c) {
  DrawState ds;
  FillRayTables(ds);
  FitBlockGrid(w, ds, c);
  return ds;
}

Op CentreBlock(const World& w, const DrawState& ds) {
  RecordingCanvas c;
  DrawBlockView(w, ds, c);
  const auto blocks = c.Of(Op::Rectangle);
  EXPECT_EQ(blocks.size(), 1521u);
  for (const Op& op : blocks)
    if (op.pts[0] == Point{ds.originX, ds.originY}) return op;
  ADD_FAILURE() << "no centre block";
  return {};
}

TEST(ViewSmooth, TrigTablesTellingRowsAndSymmetry) {
  DrawState ds;
  FillRayTables(ds);
  struct Row {
    int i;
    int32_t cos, sin;
  };
  for (const Row r : {Row{0, 7880, -6157}, Row{9, 9397, -3420}, Row{10, 9511, -3090}, Row{19, 10000, 0},
                      Row{29, 9397, 3420}, Row{38, 7880, 6157}}) {
    EXPECT_EQ(ds.rayCos[r.i], r.cos) << r.i;
    EXPECT_EQ(ds.raySin[r.i], r.sin) << r.i;
  }
  for (int i = 0; i < 39; ++i) {
    EXPECT_EQ(ds.rayCos[38 - i], ds.rayCos[i]) << i;
    EXPECT_EQ(ds.raySin[38 - i], -ds.raySin[i]) << i;
  }
}

// Straight down an open corridor from (4, 4, 4, 4) facing +x, a solid cell `cells` ahead.
TEST(ViewSmooth, CentreBlockByDistanceOfTheCellAhead) {
  struct Row {
    int cells;
    int32_t dist;
    float sd;
    Rgb wall, goal;
  };
  const Row rows[] = {
      {1, 1000, 0.8333f, MakeRgb(0, 255, 0), MakeRgb(255, 0, 255)},
      {2, 3000, 1.5f, MakeRgb(0, 170, 0), MakeRgb(170, 0, 170)},
      {3, 5000, 2.1667f, MakeRgb(0, 118, 0), MakeRgb(118, 0, 118)},
      {4, 7000, 2.8333f, MakeRgb(0, 90, 0), MakeRgb(90, 0, 90)},
      {9, 17000, 6.1667f, MakeRgb(0, 41, 0), MakeRgb(41, 0, 41)},
  };
  for (const Row& r : rows) {
    for (const int16_t code : {CellWall, CellGoal}) {
      ViewWorld v;
      v.SolidBox();
      v.Corridor(r.cells - 1, code);
      RecordingCanvas c;
      const DrawState ds = Drawing(v.w, c);
      const RayHit hit = WalkRay(v.w, EyeOf(ds.glide, ds.view), RayOf(ds, 0, 0));
      EXPECT_EQ(hit.dist, r.dist) << r.cells;
      EXPECT_EQ(hit.code, code) << r.cells;
      EXPECT_NEAR(ShadeDivisor(hit.dist), r.sd, 1e-4) << r.cells;
      const Op block = CentreBlock(v.w, ds);
      EXPECT_EQ(block.fill, code == CellGoal ? r.goal : r.wall) << r.cells << " code " << code;
      EXPECT_EQ(block.outline, block.fill);
    }
  }
}

TEST(ViewSmooth, RayEscapesAfterNineOpenCells) {
  ViewWorld v;
  v.SolidBox();
  v.Corridor(9, CellGoal);  // the goal ten cells ahead is out of reach
  RecordingCanvas c;
  const DrawState ds = Drawing(v.w, c);
  const RayHit hit = WalkRay(v.w, EyeOf(ds.glide, ds.view), RayOf(ds, 0, 0));
  EXPECT_EQ(hit.dist, 20000);
  EXPECT_EQ(hit.code, CellOpen);
  EXPECT_EQ(hit.counts[0], 11);
  EXPECT_NEAR(ShadeDivisor(hit.dist), 7.1667, 1e-4);
  EXPECT_EQ(CentreBlock(v.w, ds).fill, MakeRgb(0, 36, 0));
}

TEST(ViewSmooth, ForwardGlideHalfwayToAWallOneCellAhead) {
  ViewWorld v;
  v.SolidBox();
  v.Corridor(0);
  RecordingCanvas c;
  DrawState ds = Drawing(v.w, c);
  ds.glide = {5000, 0, 0, 0};
  const RayHit hit = WalkRay(v.w, EyeOf(ds.glide, ds.view), RayOf(ds, 0, 0));
  EXPECT_EQ(hit.dist, 2000);
  EXPECT_NEAR(ShadeDivisor(hit.dist), 1.1667, 1e-4);
  EXPECT_EQ(CentreBlock(v.w, ds).fill, MakeRgb(0, 219, 0));
}

// Gliding back: the eye is in the cell ahead of Pos, half a cell behind its centre; the offset's
// fixed term leans the same way whichever way the player faces, hence 2010 against 1990.
TEST(ViewSmooth, BackGlideDependsOnTheSignOfTheFacingAxis) {
  struct Row {
    int turns;
    int32_t dist;
  };
  for (const Row r : {Row{0, 2010}, Row{2, 1990}}) {
    ViewWorld v;
    v.SolidBox();
    v.w.position = {10, 8, 8, 8};
    for (int i = 0; i < r.turns; ++i) v.w.facing = Turned(v.w, v.w.facing, 0);  // two quarter turns face -x
    v.Set(v.w.position, CellOpen);
    v.Set(v.Rel(1, 0, 0), CellOpen);
    RecordingCanvas c;
    DrawState ds = Drawing(v.w, c);
    ds.glide = {-5000, 0, 0, 0};
    const EyeShift eye = EyeOf(ds.glide, ds.view);
    EXPECT_EQ(eye.behind[0], 5000);
    const RayHit hit = WalkRay(v.w, eye, RayOf(ds, 0, 0));
    EXPECT_EQ(hit.dist, r.dist) << r.turns;
    EXPECT_EQ(FrameCaster(v.w, ds).Cast(0, 0), hit) << r.turns;
  }
}

TEST(ViewSmooth, TieBetweenAxesOneAndTwoCrossesAxisOneFirst) {
  ViewWorld v;
  v.SolidBox();
  v.w.position = {8, 8, 8, 8};
  v.Set(v.w.position, CellOpen);
  v.Set({8, 8, 9, 8}, CellOpen);  // open on axis 2, wall on axis 1
  const RayHit hit = WalkRay(v.w, EyeShift{}, {100, 5000, 5000, 0});
  EXPECT_EQ(hit.lastAxis, 1);
  EXPECT_EQ(hit.code, CellWall);
  EXPECT_EQ(hit.counts, (std::array<int32_t, 4>{1, 2, 1, 1}));
}

TEST(ViewSmooth, WideChannelIsDrawnFull) {
  ViewWorld v;
  v.SolidBox();
  v.Corridor(0);
  v.w.wallColour = {298, 1, 1};
  RecordingCanvas c;
  const DrawState ds = Drawing(v.w, c);
  EXPECT_EQ(CentreBlock(v.w, ds).fill, MakeRgb(255, 1, 1));  // 298 / 0.8333 = 358
  EXPECT_EQ(BlockColour({298, 1, 1}, CellWall, 3000), MakeRgb(199, 1, 1));
  EXPECT_EQ(BlockColour({298, 1, 1}, CellGoal, 1000), MakeRgb(2, 255, 255));
}

TEST(ViewSmooth, NothingDrawnBeforeAnyMazeExists) {
  World w;
  InitWorld(w);
  DrawState ds;  // the tables are not even filled yet on the first call
  RecordingCanvas c;
  DrawBlockView(w, ds, c);
  EXPECT_TRUE(c.ops.empty());
}

TEST(ViewSmooth, BlockGridSpanFollowsTheViewSize) {
  struct Row {
    float width;
    int32_t unit, centre, first, last;
  };
  for (const Row r : {Row{390, 10, 195, 5, 394}, Row{400, 10, 200, 10, 399}, Row{389.5f, 10, 195, 5, 394},
                      Row{780, 20, 390, 10, 789}}) {
    ViewWorld v;
    v.Practice(4, 1, 3);
    RecordingCanvas c(r.width, r.width);
    const DrawState ds = Drawing(v.w, c);
    EXPECT_EQ(ds.blockWidth, r.unit);
    EXPECT_EQ(ds.blockHeight, r.unit);
    EXPECT_EQ(ds.originX, r.centre);
    DrawBlockView(v.w, ds, c);
    int32_t lo = 1 << 30, hi = -(1 << 30);
    for (const Op& op : c.Of(Op::Rectangle)) {
      EXPECT_EQ(op.pts[1].x - op.pts[0].x, r.unit);
      EXPECT_EQ(op.pts[1].y - op.pts[0].y, r.unit);
      lo = std::min(lo, op.pts[0].x);
      hi = std::max(hi, op.pts[1].x - 1);
    }
    EXPECT_EQ(lo, r.first) << r.width;
    EXPECT_EQ(hi, r.last) << r.width;
    ASSERT_EQ(c.ops.size(), 1522u);
    EXPECT_EQ(c.ops.back().kind, Op::Refresh);
    std::set<std::pair<int32_t, int32_t>> corners;  // every block of the grid exactly once
    for (const Op& op : c.Of(Op::Rectangle)) corners.insert({op.pts[0].x, op.pts[0].y});
    EXPECT_EQ(corners.size(), 1521u);
    EXPECT_TRUE(corners.count({r.first, r.first}));
    EXPECT_TRUE(corners.count({r.centre, r.centre}));
  }
}

TEST(ViewSmooth, FrameCasterEqualsTheStepByStepWalk) {
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  int worlds = 0;
  for (int kind = 0; kind < 6; ++kind) {
    ViewWorld v;
    if (kind == 0) v.Figure(4, "Blank");
    else if (kind == 1) v.Figure(4, "Circle");
    else v.Practice(kind == 2 ? 2 : (kind == 3 ? 3 : 4), 1 + kind % 4, 100 + kind);
    std::vector<Vec4> open;
    for (int i = 0; i < GridCells; ++i)
      if (v.w.cells[i] == CellOpen) open.push_back({i % 21, i / 21 % 21, i / 441 % 21, i / 9261});
    ++worlds;
    for (int pose = 0; pose < 6; ++pose) {
      v.w.position = open[next(static_cast<uint32_t>(open.size()))];
      for (int i = 0; i < 5; ++i) v.w.facing = Turned(v.w, v.w.facing, static_cast<int>(next(12)));
      RecordingCanvas c;
      DrawState ds = Drawing(v.w, c);
      int facing = 0;
      while (At(v.w.facing, facing, 0) == 0) ++facing;
      const std::array<int32_t, 6> offsets = {0, 8750, -5000, 156, -9844, 3750};
      for (size_t view = 0; view < offsets.size() + 2; ++view) {
        ds.glide = {};
        FitBlockGrid(v.w, ds, c);
        if (view < offsets.size()) ds.glide[facing] = offsets[view];
        else ds.view = TurnFrame(v.w, static_cast<int>(next(12)), 1 + static_cast<int>(next(63)), 64);
        FrameCaster fast(v.w, ds);
        const EyeShift eye = EyeOf(ds.glide, ds.view);
        for (int col = -19; col <= 19; ++col)
          for (int row = -19; row <= 19; ++row)
            ASSERT_EQ(fast.Cast(col, row), WalkRay(v.w, eye, RayOf(ds, col, row)))
                << "world " << kind << " pose " << pose << " view " << view << " block " << col << "," << row;
      }
    }
  }
  EXPECT_EQ(worlds, 6);
}

// Every turn (rolls share no crossing order, the others share by mirrors) at early, middle and
// late frames, and glides at their extremes both ways, in every kind of world, through one kept
// cache as the game draws them.
TEST(ViewSmooth, EveryTurnAndGlideAgreesWithTheStepByStepWalk) {
  std::vector<ViewWorld> worlds(6);
  worlds[0].Figure(2, "Circle");
  worlds[1].Figure(3, "Blank");
  worlds[2].Figure(4, "Blank");
  worlds[3].Practice(3, 4, 17);
  worlds[4].Practice(4, 2, 23);
  worlds[5].Tower(57);
  CrossingCache cache;
  RecordingCanvas c;
  for (size_t n = 0; n < worlds.size(); ++n) {
    ViewWorld& v = worlds[n];
    v.w.position = StartCell(v.w);
    const DrawState still = Drawing(v.w, c);
    int facing = 0;
    while (At(v.w.facing, facing, 0) == 0) ++facing;
    std::vector<DrawState> views;
    for (int turn = 0; turn < 12; ++turn)
      for (int frame : {1, 17, 32, 63}) {
        views.push_back(still);
        views.back().view = TurnFrame(v.w, turn, frame, 64);
      }
    for (int32_t glide : {1, 5000, 9999, -1, -5000, -9999}) {
      views.push_back(still);
      views.back().glide[facing] = glide;
    }
    for (size_t view = 0; view < views.size(); ++view) {
      const DrawState& ds = views[view];
      FrameCaster fast(v.w, ds, &cache);
      const EyeShift eye = EyeOf(ds.glide, ds.view);
      for (int col = -BlockReach; col <= BlockReach; ++col)
        for (int row = -BlockReach; row <= BlockReach; ++row)
          ASSERT_EQ(fast.Cast(col, row), WalkRay(v.w, eye, RayOf(ds, col, row)))
              << "world " << n << " view " << view << " block " << col << "," << row;
    }
  }
}

// Crossing orders kept from frame to frame: the same views drawn in other mazes, from other cells,
// in turn with other views, still cast every block as the step-by-step walk does.
TEST(ViewSmooth, KeptCrossingOrdersServeOtherMazesAndCells) {
  std::vector<ViewWorld> worlds(4);
  worlds[0].Figure(4, "Blank");
  worlds[1].Practice(4, 4, 7);
  worlds[2].Practice(3, 2, 8);
  worlds[3].Figure(4, "Circle");
  CrossingCache cache;
  RecordingCanvas c;
  const std::array<int32_t, 4> glides = {0, 8750, 0, -5000};  // the still view comes back
  for (int32_t glide : glides)
    for (ViewWorld& v : worlds)
      for (const Vec4& cell : {Vec4{4, 4, 4, 4}, Vec4{10, 6, 4, 8}}) {
        v.w.position = cell;
        DrawState ds = Drawing(v.w, c);
        FitBlockGrid(v.w, ds, c);
        ds.glide[0] = glide;
        FrameCaster kept(v.w, ds, &cache);
        const EyeShift eye = EyeOf(ds.glide, ds.view);
        for (int col = -19; col <= 19; ++col)
          for (int row = -19; row <= 19; ++row)
            ASSERT_EQ(kept.Cast(col, row), WalkRay(v.w, eye, RayOf(ds, col, row)))
                << "glide " << glide << " cell " << cell[0] << "," << cell[1] << " block " << col << "," << row;
      }
}

// Quotients that fall on a half: the product with the reciprocal lands beside it, the walk's
// division on it, and the half goes to the even neighbour.
TEST(ViewSmooth, RoundedQuotientAgreesWithTheDivisionAtHalves) {
  struct Row {
    int32_t behind, count, absRay;
    double expected;
  };
  for (const Row r : {Row{8, 2, 938, 312}, Row{8, 2, 4690, 1562}, Row{24, 1, 1570, 1563}, Row{24, 1, 2826, 2813},
                      Row{5000, 3, 9, 2}, Row{0, 3, 8000, 1600}}) {
    const double den = r.behind / 5000.0 + 2 * r.count - 1;
    EXPECT_EQ(RoundedQuotient(r.absRay, den, 1.0 / den), r.expected) << r.behind << " " << r.absRay;
    EXPECT_EQ(RoundedQuotient(r.absRay, den, 1.0 / den), std::nearbyint(r.absRay / den));
  }
}

// Without a glide every divisor is whole and odd: the product with its reciprocal rounds as the
// division does for every size a ray component can have, so the walk needs no check there.
TEST(ViewSmooth, RoundedProductAgreesWithTheDivisionForOddDivisors) {
  for (int count = 1; count <= RayMaxCount; ++count) {
    const double den = 2 * count - 1;
    const double inv = 1.0 / den;
    for (int32_t absRay = 0; absRay <= 70000; ++absRay)
      ASSERT_EQ(RoundedProduct(absRay, inv), std::nearbyint(absRay / den)) << absRay << " / " << den;
  }
}

// Along a glide the divisor is not whole: 938 / 3.0016 is 312.5 exactly, which rounds to the even
// 312 while the product with the reciprocal lands just above and would round to 313. Here that
// decides the walk: with 312 the ray crosses x (key 312 * 4 + 3) before y (312 * 4 + 2) and stops
// at the wall beside the corridor; with 313 it would go on along y to the goal.
TEST(ViewSmooth, GlideQuotientOnAHalfRoundsAsTheDivision) {
  ViewWorld v;
  v.SolidBox();
  const Vec4 eyeCell = {8, 8, 8, 8};
  v.Set(eyeCell, CellOpen);
  v.Set({8, 9, 8, 8}, CellOpen);
  v.Set({8, 10, 8, 8}, CellGoal);
  v.w.position = eyeCell;
  DrawState ds;
  FillRayTables(ds);
  At(ds.view, 1, 0) = FixedOne;  // forward +y, left +x, up +z
  At(ds.view, 0, 1) = FixedOne;
  At(ds.view, 2, 2) = FixedOne;
  ds.glide[1] = 8;  // behind = 8: the divisor of the second y crossing is 3.0016
  // Block column 1 gets the ray (-312, 938, 0, 0); the tables stay symmetric about their middle.
  ds.rayCos[BlockReach + 1] = ds.rayCos[BlockReach - 1] = 938 + 12000 - ds.rayCos[BlockReach];
  ds.raySin[BlockReach + 1] = 312;
  ds.raySin[BlockReach - 1] = -312;
  ASSERT_EQ(RayOf(ds, 1, 0), (Vec4{-312, 938, 0, 0}));
  const RayHit walked = WalkRay(v.w, EyeOf(ds.glide, ds.view), RayOf(ds, 1, 0));
  EXPECT_EQ(walked.code, CellWall);
  EXPECT_EQ(walked.lastAxis, 0);
  EXPECT_EQ(FrameCaster(v.w, ds).Cast(1, 0), walked);
  EXPECT_EQ(FrameCaster(v.w, ds).Cast(-1, 0), WalkRay(v.w, EyeOf(ds.glide, ds.view), RayOf(ds, -1, 0)));
}

TEST(ViewSmooth, FourthViewAxisIsNeverRead) {
  ViewWorld v;
  v.Practice(4, 3, 21);
  RecordingCanvas a, b;
  DrawState ds = Drawing(v.w, a);
  ds.view = TurnFrame(v.w, 4, 20, 64);  // a turn that swings view axis 3 with the forward axis
  DrawBlockView(v.w, ds, a);
  for (int k = 0; k < 4; ++k) At(ds.view, k, 3) = 7777;
  DrawBlockView(v.w, ds, b);
  ASSERT_EQ(a.ops.size(), b.ops.size());
  for (size_t i = 0; i < a.ops.size(); ++i) EXPECT_EQ(a.ops[i].fill, b.ops[i].fill) << i;
}

}  // namespace
}  // namespace orvane
