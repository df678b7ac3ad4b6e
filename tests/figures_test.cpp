/*
 * Builds the Blank and Circle figures in 2-D to 4-D on a rig world and counts cells inside and
 * outside the central box. The checks cover the caption, goal and wall colour each build reports.
 * They also cover which cells outside the box each dimension rewrites or leaves alone.
 */
#include <gtest/gtest.h>

#include "flow/player_words.h"
#include "testkit/maze_rig.h"
#include "testkit/source_words.h"

namespace orvane {
namespace {

// Build keeps the BuildResult so the caption and goal text can be checked against it and the rig's
// world.
struct FigureBench : MazeRig {
  // dim 1..3 for 2-D..4-D, as the menus number them.
  void Build(int dim, const std::string& name) { built = Figure(*DimensionFromNumber(dim), *FigureNamed(name)); }
  BuildResult built;
  // Counts matching cells over BoxLow..BoxHigh on all four axes; the expected totals 169, 2197 and
  // 28561 are 13^2, 13^3 and 13^4.
  int CountInBox(int16_t code) const {
    int n = 0;
    for (int wc = BoxLow; wc <= BoxHigh; ++wc)
      for (int z = BoxLow; z <= BoxHigh; ++z)
        for (int y = BoxLow; y <= BoxHigh; ++y)
          for (int x = BoxLow; x <= BoxHigh; ++x) n += w.Cell(x, y, z, wc) == code;
    return n;
  }
  int CountOutsideBoxNot(int16_t code) const {
    int n = 0;
    for (int i = 0; i < GridCells; ++i) {
      // Cells are stored x fastest in a 21-wide grid per axis (441 = 21^2, 9261 = 21^3); for
      // example i = 9261 + 441 + 21 + 1 gives x, y, z and w all 1.
      const int x = i % 21, y = i / 21 % 21, z = i / 441 % 21, wc = i / 9261;
      if (!(InBox(x) && InBox(y) && InBox(z) && InBox(wc))) n += w.cells[i] != code;
    }
    return n;
  }
};

TEST(Figures, CircleBodySizes) {
  // Open cells of the used plane/slice/box, wall everywhere else in the box.
  struct Case {
    int dim;
    int body;
    int open;
  };
  // The figure's body walls off its count of cells in the used plane, slice or box; the rest of
  // those stay open, e.g. 169 - 69 = 100 in 2-D, and every other box cell is wall.
  for (const Case c : {Case{1, 69, 169 - 69}, Case{2, 485, 2197 - 485}, Case{3, 2873, 28561 - 2873}}) {
    FigureBench b;
    b.Build(c.dim, "Circle");
    EXPECT_EQ(b.CountInBox(CellOpen), c.open) << c.dim;
    EXPECT_EQ(b.CountInBox(CellWall), 28561 - c.open) << c.dim;
    EXPECT_EQ(b.built.figure, Figure::Circle);
    EXPECT_EQ(JapaneseWords().BuildCaption(b.built, b.w), std::to_string(c.dim + 1) + "次元迷路： 球");
  }
}

TEST(Figures, NamedCellsOfTheDisc) {
  FigureBench b;
  b.Build(1, "Circle");
  EXPECT_EQ(b.w.Cell(11, 11, 4, 4), CellWall);
  // From the centre (11, 11) this cell is 5 along x, so a squared distance of exactly 25 counts as
  // outside the body.
  EXPECT_EQ(b.w.Cell(16, 11, 4, 4), CellOpen);  // squared distance exactly 25 is open
  EXPECT_EQ(b.w.Cell(7, 8, 4, 4), CellOpen);
  EXPECT_EQ(b.w.Cell(7, 9, 4, 4), CellWall);
  EXPECT_EQ(b.w.Cell(11, 11, 5, 4), CellWall);  // the walled rest of the box
  EXPECT_EQ(b.w.Cell(4, 4, 4, 4), CellOpen);
}

TEST(Figures, BlankInEachDimension) {
  struct Case {
    int dim;
    int open;
  };
  for (const Case c : {Case{1, 169}, Case{2, 2197}, Case{3, 28561}}) {
    FigureBench b;
    b.Build(c.dim, "Blank");
    EXPECT_EQ(b.CountInBox(CellOpen), c.open);
    EXPECT_EQ(b.CountOutsideBoxNot(CellBorder), 0);
    EXPECT_EQ(JapaneseWords().BuildCaption(b.built, b.w), std::to_string(c.dim + 1) + "次元迷路： ブランク");
    EXPECT_EQ(b.built.goal, std::nullopt);
    EXPECT_EQ(JapaneseWords().GoalText(b.built.goal), "ありません");
    EXPECT_EQ(b.w.wallColour, (std::array<int16_t, 3>{0, 255, 0}));
  }
}

// Filling every cell with 7 shows the 4-D blank turns all cells outside the box into border and
// all inside into open.
TEST(Figures, FourDBlankRewritesTheShellAndLowerFiguresLeaveItAlone) {
  FigureBench b;
  b.w.cells.assign(GridCells, 7);  // scribble everywhere
  b.Build(3, "Blank");
  EXPECT_EQ(b.CountOutsideBoxNot(CellBorder), 0);
  EXPECT_EQ(b.CountInBox(CellOpen), 28561);

  // After a 4-D build, a 3-D or 2-D build keeps this mark outside the box, yet still walls or
  // clears the box, so the old goal is gone.
  b.w.Cell(0, 0, 0, 0) = 9;  // a mark outside the box that a 2-D or 3-D figure must not touch
  b.w.Cell(16, 16, 16, 16) = CellGoal;
  b.Build(2, "Circle");
  EXPECT_EQ(b.w.Cell(0, 0, 0, 0), 9);
  EXPECT_EQ(b.w.Cell(16, 16, 16, 16), CellWall);  // the old goal is overwritten
  b.Build(1, "Blank");
  EXPECT_EQ(b.w.Cell(0, 0, 0, 0), 9);
  EXPECT_EQ(b.CountInBox(CellGoal), 0);
}

TEST(Figures, OnlyTheTwoNamesNameAFigure) {
  EXPECT_EQ(FigureNamed("Blank"), Figure::Blank);
  EXPECT_EQ(FigureNamed("Circle"), Figure::Circle);
  EXPECT_EQ(FigureNamed("blank"), std::nullopt);  // case matters
  EXPECT_EQ(FigureNamed(""), std::nullopt);
}

}  // namespace
}  // namespace orvane
