// The look worth a key: a turn in place whose view shows the planned way where nobody has looked.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/look_hint.h"
#include "testkit/maze_rig.h"
#include "view/renderers.h"

namespace orvane {
namespace {

constexpr int Mid = 8;

// A 4-D box of walls. The player stands at (8, 8, 8, 8) facing +x with the fourth view axis +w;
// a corridor runs ahead to x = 11, and from its end a corridor along +w (never drawn from here)
// leads to the goal at (11, 8, 8, 12).
struct CorridorThenFourth {
  MazeRig rig;
  Exploration e;
  const Vec4 goal{11, Mid, Mid, 12};
  DrawState rays;

  CorridorThenFourth() {
    World& w = rig.w;
    w.dimension = Dimension::Four;
    w.facing = IdentityDir();
    std::fill(w.cells.begin(), w.cells.end(), CellWall);
    for (int x = Mid; x <= 11; ++x) w.Cell(Vec4{x, Mid, Mid, Mid}) = CellOpen;
    for (int v = Mid + 1; v < 12; ++v) w.Cell(Vec4{11, Mid, Mid, v}) = CellOpen;
    w.Cell(goal) = CellGoal;
    w.position = {Mid, Mid, Mid, Mid};
    StartExploring(e, w, goal);
    e.start = w.position;
    NoteStandingOn(e, w.position);
    FillRayTables(rays);
    Look(w);
  }
  // What the block view of `w` shows goes on the record, as after a frame.
  void Look(const World& w) { NoteCellsShownByBlocks(w, rays, e.shown); }
  StillViewShows Blocks() const {
    return [this](const World& w, std::vector<uint8_t>& shown) { NoteCellsShownByBlocks(w, rays, shown); };
  }
  std::optional<LookHint> Best(const StillViewShows& shows, std::vector<uint8_t>& scratch) const {
    return BestLook(rig.w, e, PlanTowardGoal(rig.w, e, goal), shows, scratch);
  }
};

// The view along +x cannot show the fourth-axis cells beside the corridor, where the way may go:
// the hint turns +w into view without turning away from the corridor, and the view after that turn
// shows as many of the unseen cells as it promised.
TEST(BestLook, TurnsTheFourthAxisIntoViewAlongTheCorridor) {
  CorridorThenFourth t;
  std::vector<uint8_t> scratch;
  const std::optional<LookHint> look = t.Best(t.Blocks(), scratch);
  ASSERT_TRUE(look);
  EXPECT_GE(look->unseenCells, CellsWorthALook);
  World& w = t.rig.w;
  const Mat4 turned = Turned(w, w.facing, TurnIndex(look->turn));
  for (int axis = 0; axis < 4; ++axis) EXPECT_EQ(At(turned, axis, 0), At(w.facing, axis, 0)) << "still facing +x";
  const std::vector<Vec4> unseen = PlanTowardGoal(w, t.e, t.goal).unseenOnWay;
  w.facing = turned;
  t.Look(w);
  const auto shownNow = std::count_if(unseen.begin(), unseen.end(), [&t](const Vec4& c) { return WasShown(t.e, c); });
  EXPECT_EQ(shownNow, look->unseenCells);
}

// No hint when a look cannot help or the player has looked enough here; a step lets it come back.
TEST(BestLook, NoneWhenALookIsNotWorthAKey) {
  const StillViewShows nothing = [](const World&, std::vector<uint8_t>&) {};
  const StillViewShows everything = [](const World&, std::vector<uint8_t>& shown) {
    std::fill(shown.begin(), shown.end(), uint8_t{1});
  };
  {
    CorridorThenFourth t;
    std::vector<uint8_t> scratch;
    EXPECT_FALSE(t.Best(nothing, scratch)) << "a view that shows nothing new";
    ASSERT_TRUE(t.Best(everything, scratch));
    EXPECT_FALSE(t.Best(nothing, scratch)) << "what an earlier call's views marked is not counted again";
  }
  {
    CorridorThenFourth t;
    std::fill(t.e.shown.begin(), t.e.shown.end(), uint8_t{1});
    std::vector<uint8_t> scratch;
    EXPECT_FALSE(t.Best(t.Blocks(), scratch)) << "everything seen: nothing on the way is left to look at";
  }
  {
    CorridorThenFourth t;
    std::vector<uint8_t> scratch;
    for (int turn = 0; turn < LooksPerCell; ++turn) NoteTurn(t.e);
    EXPECT_FALSE(t.Best(t.Blocks(), scratch)) << "turned enough in this cell";
    NoteStep(t.e, Vec4{Mid + 1, Mid, Mid, Mid});
    t.rig.w.position = {Mid + 1, Mid, Mid, Mid};
    EXPECT_EQ(t.e.turnsHere, 0);
    EXPECT_TRUE(t.Best(t.Blocks(), scratch)) << "a new cell, new looks";
  }
}

}  // namespace
}  // namespace orvane
