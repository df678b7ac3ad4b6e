// The blocks a frame changed: exactly the blocks whose colour differs, as few rectangles, and
// painting only those over the frame before gives the pixels of a full repaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/block_changes.h"
#include "play/motion.h"
#include "tests/view_worlds.h"
#include "view/renderers.h"

namespace orvane {
namespace {

using testing::ViewWorld;

// Grids written as text, one letter a block and rows split by '/': "ab/cd" is 2 x 2.
struct Grid {
  int columns = 0, rows = 0;
  std::vector<Rgb> colours;
};
// Each letter's code becomes its colour, so equal letters are equal colours; columns come from the
// row before each '/', or the whole text when there is none, and rows is the colour count divided
// by that, e.g. "abc/def" gives 3 columns and 6 / 3 = 2 rows.
Grid Parse(const std::string& text) {
  Grid g;
  int column = 0;
  for (char ch : text) {
    if (ch == '/') {
      g.columns = column;
      column = 0;
      continue;
    }
    g.colours.push_back(static_cast<Rgb>(ch));
    ++column;
  }
  if (g.columns == 0) g.columns = column;
  g.rows = static_cast<int>(g.colours.size()) / g.columns;
  return g;
}

// Expected rectangles read column, row, columns, rows; a run on one row joins the one above only
// when it starts and ends in the same columns, and a row without the change ends the stack.
TEST(BlockChanges, HandMadeGrids) {
  struct Row {
    const char* name;
    const char* before;
    const char* after;
    std::vector<BlockRect> expected;
  };
  const Row rows[] = {
      {"nothing changed", "abc/def", "abc/def", {}},
      {"one block", "abc/def", "abc/dXf", {{1, 1, 1, 1}}},
      {"a whole row", "abc/def", "XYZ/def", {{0, 0, 3, 1}}},
      {"everything", "abc/def", "XYZ/UVW", {{0, 0, 3, 2}}},
      {"a column stacks", "abc/def/ghi", "aXc/dYf/gZi", {{1, 0, 1, 3}}},
      {"two runs, one stacked", "abcde/fghij", "XbXXe/XgXXj", {{0, 0, 1, 2}, {2, 0, 2, 2}}},
      {"a wider run below is its own", "abcd/efgh", "aXcd/XXgh", {{1, 0, 1, 1}, {0, 1, 2, 1}}},
      {"a gap row splits a stack", "ab/cd/ef", "Xb/cd/Xf", {{0, 0, 1, 1}, {0, 2, 1, 1}}},
      {"a stack goes on under a run that ends", "abcd/efgh/ijkl", "XXcX/XXgX/XXkl", {{0, 0, 2, 3}, {3, 0, 1, 2}}},
  };
  for (const Row& r : rows) {
    const Grid before = Parse(r.before), after = Parse(r.after);
    ASSERT_EQ(before.colours.size(), after.colours.size()) << r.name;
    EXPECT_EQ(ChangedBlocks(before.colours.data(), after.colours.data(), before.columns, before.rows), r.expected)
        << r.name;
  }
}

// Keeps the block colours of every frame drawn.
class GridCapture : public Canvas {
 public:
  void Clear() override {}
  void SetFillColor(Rgb) override {}
  void SetOutlineColor(Rgb) override {}
  void Polygon(const std::array<Point, 4>&) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  // Copies the columns * rows colours of each grid drawn, so every frame is kept apart from the
  // canvas's later draws.
  void Blocks(const BlockGrid& g) override { frames.emplace_back(g.colours, g.colours + g.columns * g.rows); }
  void Refresh() override {}
  float ScaleWidth() const override { return 390; }
  float ScaleHeight() const override { return 390; }
  std::vector<std::vector<Rgb>> frames;
};

// A small picture of a grid: each block 3 x 2 pixels.
constexpr int BlockW = 3, BlockH = 2, Side = BlockGridSide;
// Each block in the rectangle becomes BlockW x BlockH pixels in a picture Side * BlockW wide; for
// the block at row 1, column 2, its first pixel is (1 * 2 + 0) * Side * 3 + 2 * 3 + 0.
void PaintBlocks(std::vector<Rgb>& pixels, const std::vector<Rgb>& grid, const BlockRect& r) {
  for (int row = r.row; row < r.row + r.rows; ++row)
    for (int column = r.column; column < r.column + r.columns; ++column)
      for (int y = 0; y < BlockH; ++y)
        for (int x = 0; x < BlockW; ++x)
          pixels[static_cast<size_t>((row * BlockH + y) * Side * BlockW + column * BlockW + x)] =
              grid[row * Side + column];
}

// Every frame of steps and turns at two animation settings in three worlds, each against the frame
// drawn before it (the first against the still view before the move).
TEST(BlockChanges, MovesPaintedByTheirChangesMatchFullRepaints) {
  struct Move {
    bool step;
    int turn;
  };
  // One forward step and five turns, each played at animation levels 3 and 6.
  const Move moves[] = {{true, 0}, {false, 0}, {false, 3}, {false, 4}, {false, 6}, {false, 9}};
  size_t framesChecked = 0, blocksChanged = 0;
  for (int world = 0; world < 3; ++world) {
    ViewWorld v;
    if (world == 0) v.Figure(4, "Blank");
    else if (world == 1) v.Practice(3, 3, 4);
    else v.Tower(12);
    v.w.position = StartCell(v.w);
    for (int level : {3, 6}) {
      GridCapture capture;
      DrawState ds;
      FillRayTables(ds);
      // The grid is fitted before any drawing, and this first draw of the still view is the frame
      // the first move's first frame is compared with.
      FitBlockGrid(v.w, ds, capture);
      DrawBlockView(v.w, ds, capture);
      for (const Move& m : moves) {
        // A step's frames sit inside PlanStep's result, while PlanTurn returns its frames
        // directly.
        std::vector<Frame> frames = m.step
                                        ? PlanStep(v.w, StepDirection::Forward, AnimationSetting::Level(level)).frames
                                        : PlanTurn(v.w, TurnAt(m.turn), AnimationSetting::Level(level));
        for (const Frame& f : frames) {
          ds.view = f.view;
          ds.glide = f.glide;
          DrawBlockView(v.w, ds, capture);
        }
      }
      const auto& grids = capture.frames;
      ASSERT_GT(grids.size(), 2u);
      for (size_t i = 1; i < grids.size(); ++i) {
        const std::vector<Rgb>& before = grids[i - 1];
        const std::vector<Rgb>& after = grids[i];
        const std::vector<BlockRect> changes = ChangedBlocks(before.data(), after.data(), Side, Side);
        // Counting how many rectangles hold each block and asking for exactly 1 on changed blocks
        // and 0 elsewhere proves the rectangles neither overlap nor miss or add a block.
        std::vector<int> covered(Side * Side, 0);
        for (const BlockRect& r : changes)
          for (int row = r.row; row < r.row + r.rows; ++row)
            for (int column = r.column; column < r.column + r.columns; ++column) ++covered[row * Side + column];
        for (int b = 0; b < Side * Side; ++b)
          ASSERT_EQ(covered[b], before[b] != after[b] ? 1 : 0) << "world " << world << " frame " << i << " block " << b;
        // The shown picture starts as the previous frame painted whole, then only the changed
        // rectangles of the new frame go over it, and it must equal the new frame painted whole.
        std::vector<Rgb> shown(Side * BlockW * Side * BlockH), full(shown.size());
        PaintBlocks(shown, before, {0, 0, Side, Side});
        for (const BlockRect& r : changes) PaintBlocks(shown, after, r);
        PaintBlocks(full, after, {0, 0, Side, Side});
        ASSERT_EQ(shown, full) << "world " << world << " frame " << i;
        ++framesChecked;
        for (int b = 0; b < Side * Side; ++b) blocksChanged += before[b] != after[b];
      }
    }
  }
  // Three worlds at two levels must give more than 600 compared frame pairs in all.
  EXPECT_GT(framesChecked, 600u);
  EXPECT_GT(blocksChanged, 0u);  // the moves changed something to check
}

}  // namespace
}  // namespace orvane
