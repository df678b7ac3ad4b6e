#include <gtest/gtest.h>

#include "play/dead_ends.h"
#include "testkit/maze_rig.h"

namespace orvane {
namespace {

// A 2-D box of walls with the player at (8, 8): a two-cell pocket east, a corridor north that runs
// on past what was seen, and a pocket south that holds the goal.
struct Pockets {
  MazeRig rig;
  Exploration e;
  const Vec4 here{8, 8, BoxLow, BoxLow};

  Pockets() {
    World& w = rig.w;
    w.dimension = Dimension::Two;
    for (int x = BoxLow; x <= BoxHigh; ++x)
      for (int y = BoxLow; y <= BoxHigh; ++y) w.Cell({x, y, BoxLow, BoxLow}) = CellWall;
    for (const Vec4& c : {here, Vec4{9, 8, BoxLow, BoxLow}, Vec4{10, 8, BoxLow, BoxLow}, Vec4{8, 9, BoxLow, BoxLow},
                          Vec4{8, 10, BoxLow, BoxLow}, Vec4{8, 11, BoxLow, BoxLow}, Vec4{8, 12, BoxLow, BoxLow},
                          Vec4{8, 7, BoxLow, BoxLow}})
      w.Cell(c) = CellOpen;
    w.Cell({8, 6, BoxLow, BoxLow}) = CellGoal;
    w.position = here;
    StartExploring(e, w, Vec4{8, 6, BoxLow, BoxLow});
    NoteStandingOn(e, here);
  }
  // The view showed these cells, and the walls around them.
  void Show(std::initializer_list<Vec4> cells) {
    for (const Vec4& c : cells)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) e.shown[CellIndex(c[0] + dx, c[1] + dy, c[2], c[3])] = 1;
  }
  bool DeadEnd(int x, int y) { return KnownDeadEnd(rig.w, e, here, {x, y, BoxLow, BoxLow}); }
};

TEST(KnownDeadEnd, OnlyWhenEverythingBeyondIsKnownAndClosed) {
  Pockets p;
  EXPECT_FALSE(p.DeadEnd(9, 8)) << "the pocket's far cell is not known yet";
  p.Show({{9, 8, BoxLow, BoxLow}, {10, 8, BoxLow, BoxLow}});
  EXPECT_TRUE(p.DeadEnd(9, 8)) << "a pocket seen to its end";
  p.Show({{8, 9, BoxLow, BoxLow}, {8, 10, BoxLow, BoxLow}});
  EXPECT_FALSE(p.DeadEnd(8, 9)) << "the corridor goes on into cells not seen";
  p.Show({{8, 7, BoxLow, BoxLow}});
  EXPECT_FALSE(p.DeadEnd(8, 7)) << "a pocket with the goal in it";
  EXPECT_FALSE(p.DeadEnd(7, 8)) << "a wall is no way at all";
}

// A loop that only comes back to the player's cell leads nowhere either; one that reaches unknown
// cells elsewhere may.
TEST(KnownDeadEnd, ALoopBackToThePlayerIsADeadEnd) {
  Pockets p;
  World& w = p.rig.w;
  for (const Vec4& c : {Vec4{9, 9, BoxLow, BoxLow}, Vec4{10, 9, BoxLow, BoxLow}}) w.Cell(c) = CellOpen;
  w.Cell({8, 12, BoxLow, BoxLow}) = CellWall;
  p.Show({{9, 8, BoxLow, BoxLow},
          {10, 8, BoxLow, BoxLow},
          {9, 9, BoxLow, BoxLow},
          {10, 9, BoxLow, BoxLow},
          {8, 9, BoxLow, BoxLow},
          {8, 10, BoxLow, BoxLow},
          {8, 11, BoxLow, BoxLow}});
  EXPECT_TRUE(p.DeadEnd(9, 8));
  EXPECT_TRUE(p.DeadEnd(8, 9));
  w.Cell({11, 9, BoxLow, BoxLow}) = CellOpen;  // an opening east of the loop, into cells not seen
  p.e.shown[CellIndex(12, 9, BoxLow, BoxLow)] = 0;
  EXPECT_FALSE(p.DeadEnd(9, 8));
}

}  // namespace
}  // namespace orvane
