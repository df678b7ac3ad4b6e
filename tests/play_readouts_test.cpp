/*
 * Checks the readouts a player sees beside the maze. Direction captions are run through the
 * Japanese word table after a sequence of turns. The two swatches are colours drawn from the cells
 * on either side along the fourth view axis. SwatchColor mixes a goal colour from the wall colour,
 * rounds and clamps it. The position text counts from the start cell with signs.
 */
#include <gtest/gtest.h>

#include "play/motion.h"
#include "play/readouts.h"
#include "testkit/maze_rig.h"
#include "testkit/source_words.h"
#include "world/builders.h"

namespace orvane {
namespace {

using Texts = std::array<std::string, 7>;

TEST(PlayReadouts, DirectionCaptionsForSeveralOrientations) {
  struct Case {
    std::vector<int16_t> turns;
    Texts text;
  };
  const Case cases[] = {
      {{}, {"X 軸 +方向", "Y 軸 +", "Z 軸 +", "W 軸 +", "Y 軸 -", "Z 軸 -", "W 軸 -"}},
      {{0}, {"Y 軸 +方向", "X 軸 -", "Z 軸 +", "W 軸 +", "X 軸 +", "Z 軸 -", "W 軸 -"}},
      {{4}, {"W 軸 +方向", "Y 軸 +", "Z 軸 +", "X 軸 -", "Y 軸 -", "Z 軸 -", "X 軸 +"}},
      {{3}, {"Z 軸 -方向", "Y 軸 +", "X 軸 +", "W 軸 +", "Y 軸 -", "X 軸 -", "W 軸 -"}},
      {{1, 9}, {"Y 軸 -方向", "W 軸 -", "Z 軸 +", "X 軸 +", "W 軸 +", "Z 軸 -", "X 軸 -"}},
  };
  // Each case builds a fresh world, so turns never carry over between cases.
  for (const Case& c : cases) {
    World w;
    InitWorld(w);
    for (int16_t k : c.turns) PlanTurn(w, TurnAt(k), AnimationSetting::Level(-1));
    EXPECT_EQ(JapaneseWords().DirectionTexts(DirectionLabels(w)), c.text) << c.text[0];
  }
}

// dim 1..3 for 2-D..4-D.
struct MazeBench : MazeRig {
  explicit MazeBench(int dim) {
    w.mode = Mode::Practice;
    w.dimension = *DimensionFromNumber(dim);
  }
};

// Black stands for an open cell and Purple for a goal mixed from a pure green wall, as the
// rounding cases below confirm.
const Rgb Green = MakeRgb(0, 255, 0);
const Rgb Black = MakeRgb(0, 0, 0);
const Rgb Purple = MakeRgb(128, 0, 128);

TEST(PlayReadouts, SwatchesInFlatMazesShowWall) {
  for (int dim : {1, 2}) {
    MazeBench b(dim);
    b.Practice(b.w.dimension, Grade::Intermediate, 99);
    ResetToStart(b.w);
    const DirectionReadout r = DirectionLabels(b.w);
    EXPECT_EQ(r.swatch3, Green) << dim;  // the unused slice w = 5
    EXPECT_EQ(r.swatch6, Green) << dim;  // the shell w = 3
  }
}

TEST(PlayReadouts, SwatchesFollowTheFourthViewAxis) {
  MazeBench b(3);
  BuildFigure(b.w, Figure::Blank);
  ResetToStart(b.w);
  DirectionReadout r = DirectionLabels(b.w);
  EXPECT_EQ(r.swatch3, Black);  // open box at w = 5
  EXPECT_EQ(r.swatch6, Green);  // shell at w = 3
  // Fourth axis now -x: ahead along it lies the shell, behind it the open box.
  PlanTurn(b.w, TurnAt(4), AnimationSetting::Level(-1));
  r = DirectionLabels(b.w);
  EXPECT_EQ(r.swatch3, Green);
  EXPECT_EQ(r.swatch6, Black);
  // Placing a goal there turns swatch6 from Black to Purple, so swatch6 reads that very cell.
  b.w.Cell(5, 4, 4, 4) = CellGoal;
  EXPECT_EQ(DirectionLabels(b.w).swatch6, Purple);
}

TEST(PlayReadouts, GoalOneCellAlongFourthAxisShowsMixedColour) {
  World w;
  InitWorld(w);
  FillShellAndOpenBox(w);
  w.wallColour = {0, 255, 0};
  w.position = {8, 8, 8, 8};
  // With the identity facing, swatch3 reads +w at (8, 8, 8, 9) and swatch6 reads -w at (8, 8, 8,
  // 7).
  w.Cell(8, 8, 8, 9) = CellGoal;
  w.Cell(8, 8, 8, 7) = CellWall;
  const DirectionReadout r = DirectionLabels(w);
  EXPECT_EQ(r.swatch3, Purple);
  EXPECT_EQ(r.swatch6, Green);
}

TEST(PlayReadouts, SwatchColoursRoundAndClamp) {
  struct Case {
    std::array<int16_t, 3> wall;
    int16_t code;
    Rgb expect;
  };
  const Case cases[] = {
      {{0, 255, 0}, CellGoal, MakeRgb(128, 0, 128)},
      {{2, 3, 0}, CellGoal, MakeRgb(2, 1, 2)},  // 1.5 -> 2, 1, 2.5 -> 2
      {{10, 290, 280}, CellGoal, MakeRgb(255, 145, 150)},
      {{298, 1, 1}, CellWall, MakeRgb(255, 1, 1)},
      {{298, 1, 1}, CellBorder, MakeRgb(255, 1, 1)},
      {{298, 1, 1}, CellOpen, Black},
  };
  for (const Case& c : cases) {
    World w;
    w.wallColour = c.wall;
    const Rgb got = SwatchColor(w, c.code);
    EXPECT_EQ(got, c.expect) << c.wall[0] << "," << c.wall[1] << "," << c.wall[2] << " code " << c.code << " got "
                             << RedOf(got) << "," << GreenOf(got) << "," << BlueOf(got);
  }
}

TEST(PlayReadouts, PositionCountsFromTheStartWithSigns) {
  World w;
  InitWorld(w);
  EXPECT_EQ(PositionText(w), "0,0,0,0");
  // The start is (4, 4, 4, 4), so 3-4 gives -1 and 16-4 gives 12.
  w.position = {3, 16, 10, 0};
  EXPECT_EQ(PositionText(w), "-1,12,6,-4");
}

}  // namespace
}  // namespace orvane
