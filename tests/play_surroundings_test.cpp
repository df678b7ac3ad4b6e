// The player's neighbours in view terms, and the goal's offset along the view axes.
#include <gtest/gtest.h>

#include <random>

#include "play/moves.h"
#include "play/readouts.h"
#include "play/surroundings.h"
#include "testkit/maze_rig.h"
#include "testkit/source_words.h"

namespace orvane {
namespace {

// A facing from its four view axes, each a signed world axis 1..4 (x = 1 ... w = 4).
Mat4 Facing(int forward, int left, int up, int fourth) {
  // Each view column v gets a single ±1 in row |axis|-1. For example, Facing(2,-1,3,4) has forward
  // +y and left -x; the cases here always name four different axes.
  Mat4 m{};
  const int axes[] = {forward, left, up, fourth};
  for (int v = 0; v < 4; ++v) At(m, std::abs(axes[v]) - 1, v) = axes[v] > 0 ? 1 : -1;
  return m;
}

// Around (8, 8, 8, 8): +x goal, -x open, +y wall, -y open, +z open, -z wall, +w goal, -w open.
World HandMadeSurroundings() {
  World w;
  InitWorld(w);
  FillShellAndOpenBox(w);
  w.position = {8, 8, 8, 8};
  const struct {
    Vec4 cell;
    int16_t code;
  } cells[] = {{{9, 8, 8, 8}, CellGoal}, {{7, 8, 8, 8}, CellOpen}, {{8, 9, 8, 8}, CellWall}, {{8, 7, 8, 8}, CellOpen},
               {{8, 8, 9, 8}, CellOpen}, {{8, 8, 7, 8}, CellWall}, {{8, 8, 8, 9}, CellGoal}, {{8, 8, 8, 7}, CellOpen}};
  for (const auto& c : cells) w.Cell(c.cell) = c.code;
  return w;
}

// Index i of Surroundings must be ViewDirection i. Turned left, forward is +y (a wall) and right
// is the opposite of left -x, that is +x (the goal).
TEST(Surroundings, EveryDirectionNamedAsThePlayerTurned) {
  using K = CellKind;
  const struct {
    const char* what;
    Mat4 facing;
    std::array<K, 8> kinds;  // forward, back, left, right, up, down, fourth +, fourth -
    const char* forwardCaption;
    const char* rightCaption;
  } cases[] = {
      {"identity",
       Facing(1, 2, 3, 4),
       {K::Goal, K::Open, K::Wall, K::Open, K::Open, K::Wall, K::Goal, K::Open},
       "X 軸 +",
       "Y 軸 -"},
      {"turned left",
       Facing(2, -1, 3, 4),
       {K::Wall, K::Open, K::Open, K::Goal, K::Open, K::Wall, K::Goal, K::Open},
       "Y 軸 +",
       "X 軸 +"},
      {"facing w, up along -y",
       Facing(4, 1, -2, -3),
       {K::Goal, K::Open, K::Goal, K::Open, K::Open, K::Wall, K::Wall, K::Open},
       "W 軸 +",
       "X 軸 -"},
      {"facing -z, x the fourth",
       Facing(-3, 4, 2, 1),
       {K::Wall, K::Open, K::Goal, K::Open, K::Wall, K::Open, K::Goal, K::Open},
       "Z 軸 -",
       "W 軸 -"},
  };
  World w = HandMadeSurroundings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w.facing = c.facing;
    const auto around = Surroundings(w);
    for (size_t i = 0; i < around.size(); ++i) {
      EXPECT_EQ(around[i].direction, static_cast<ViewDirection>(i));
      EXPECT_EQ(around[i].kind, c.kinds[i]) << i;
    }
    // AxisOf turns a neighbour's view axis and sign back into a world axis for its caption; index
    // 0 is forward and index 3 is right.
    EXPECT_EQ(JapaneseWords().AxisCaption(AxisOf(w.facing, around[0].viewAxis, around[0].sign)), c.forwardCaption);
    EXPECT_EQ(JapaneseWords().AxisCaption(AxisOf(w.facing, around[3].viewAxis, around[3].sign)), c.rightCaption);
  }
}

// Whatever the fourth view axis points along (each of the eight world directions), its two
// neighbours are the cells the panel's two swatches colour.
TEST(Surroundings, FourthAxisAgreesWithThePanelsSwatchesInEveryDimension) {
  // Each dimension gets a beginner practice maze from seed 11 and 200 trials from a fixed seed 5,
  // so failures repeat. Unused axes stay at BoxLow (z and w in 2-D, w in 3-D).
  for (Dimension d : {Dimension::Two, Dimension::Three, Dimension::Four}) {
    MazeRig rig;
    rig.Practice(d, Grade::Beginner, 11);
    World& w = rig.w;
    std::mt19937 random(5);
    for (int trial = 0; trial < 200; ++trial) {
      w.position = {BoxLow + static_cast<int>(random() % BoxCells), BoxLow + static_cast<int>(random() % BoxCells),
                    BoxLow, BoxLow};
      if (d != Dimension::Two) w.position[2] = BoxLow + static_cast<int>(random() % BoxCells);
      if (d == Dimension::Four) w.position[3] = BoxLow + static_cast<int>(random() % BoxCells);
      w.facing = Turned(w, w.facing, static_cast<int>(random() % TurnCount));
      const auto around = Surroundings(w);
      const DirectionReadout panel = DirectionLabels(w);
      const auto swatchOf = [&](CellKind k) {
        return SwatchColor(w, k == CellKind::Open ? CellOpen : k == CellKind::Goal ? CellGoal : CellWall);
      };
      // Entries 6 and 7 are fourth + and fourth -, matched against swatch3 and swatch6 through the
      // colour of the cell code for their kind.
      EXPECT_EQ(swatchOf(around[6].kind), panel.swatch3) << AxisCount(d) << "-D trial " << trial;
      EXPECT_EQ(swatchOf(around[7].kind), panel.swatch6) << AxisCount(d) << "-D trial " << trial;
      // Each neighbour is one unit away along one axis, and it is Open exactly when its cell,
      // border included, holds CellOpen.
      for (const Neighbour& n : around) {
        int apart = 0;
        for (int k = 0; k < 4; ++k) apart += std::abs(n.cell[k] - w.position[k]);
        EXPECT_EQ(apart, 1);
        EXPECT_EQ(n.kind == CellKind::Open, w.CellOrBorder(n.cell) == CellOpen);
      }
    }
  }
}

// The offset is goal minus position in view terms, with the second component counting against the
// left axis. Identity facing with a difference of (4,2,0,2) gives {4,-2,0,2}; turned left, the
// difference's x of 4 appears as +4 because left is -x.
TEST(Surroundings, GoalOffsetAlongTheViewAxes) {
  World w;
  InitWorld(w);
  w.position = {4, 4, 4, 4};
  const struct {
    Mat4 facing;
    Vec4 goal;
    ViewOffset offset;
  } cases[] = {
      {Facing(1, 2, 3, 4), {8, 6, 4, 6}, {4, -2, 0, 2}},
      {Facing(2, -1, 3, 4), {8, 6, 4, 6}, {2, 4, 0, 2}},
      {Facing(4, 1, -2, -3), {5, 6, 7, 8}, {4, -1, -2, -3}},
      {Facing(1, 2, 3, 4), {4, 4, 4, 4}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    w.facing = c.facing;
    EXPECT_EQ(OffsetInView(w, c.goal), c.offset);
  }
}

}  // namespace
}  // namespace orvane
