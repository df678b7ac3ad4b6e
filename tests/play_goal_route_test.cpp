#include <gtest/gtest.h>

#include <algorithm>

#include "play/goal_route.h"
#include "testkit/maze_rig.h"

namespace orvane {
namespace {

constexpr int Flat = BoxLow;  // z and w of a 2-D maze
using D = ViewDirection;

Vec4 At2(int x, int y) { return {x, y, Flat, Flat}; }

// A 2-D maze facing +x (left is +y), all wall but these cells.
void OpenOnly(World& w, std::initializer_list<Vec4> open) {
  w.dimension = Dimension::Two;
  w.facing = IdentityDir();
  for (int x = BoxLow; x <= BoxHigh; ++x)
    for (int y = BoxLow; y <= BoxHigh; ++y) w.Cell(At2(x, y)) = CellWall;
  for (const Vec4& c : open) w.Cell(c) = CellOpen;
}

// The outlined ways, in the figure's order.
std::vector<D> Outlined(const PlannedRoute& route) {
  std::vector<D> out;
  for (int d = 0; d < ViewDirectionCount; ++d)
    if (route.firstStep[static_cast<size_t>(d)]) out.push_back(static_cast<D>(d));
  return out;
}

// A 2-D box of walls, the player at (8, 8) facing +x (left is +y). The goal lies four cells ahead at
// (12, 8); the way straight at it is a pocket ending in a wall at (11, 8). The real way goes round
// through a corridor on the left: (8, 9) … (8, 10), east along y = 10 and down to the goal. On the
// right a pocket (8, 7), (8, 6) ends in a wall.
struct Detour {
  MazeRig rig;
  Exploration e;
  const Vec4 goal = At2(12, 8);

  Detour() {
    World& w = rig.w;
    OpenOnly(w, {At2(8, 8), At2(9, 8), At2(10, 8), At2(8, 7), At2(8, 6), At2(8, 9), At2(8, 10), At2(9, 10), At2(10, 10),
                 At2(11, 10), At2(12, 10), At2(12, 9)});
    w.Cell(goal) = CellGoal;
    w.position = At2(8, 8);
    StartExploring(e, w, goal);
    NoteStandingOn(e, w.position);
  }
  // The view showed these cells and everything around them.
  void Show(std::initializer_list<Vec4> cells) {
    for (const Vec4& c : cells)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) e.shown[CellIndex(c[0] + dx, c[1] + dy, Flat, Flat)] = 1;
  }
  std::vector<D> FirstSteps() const { return Outlined(PlanTowardGoal(rig.w, e, goal)); }
  std::optional<int> Length() const { return PlanTowardGoal(rig.w, e, goal).cells; }
};

// What the player has seen decides the ways worth trying, one stage after another.
TEST(PlanTowardGoal, FollowsWhatTheMapShows) {
  Detour t;
  EXPECT_EQ(t.FirstSteps(), std::vector<D>{D::Forward}) << "nothing seen: straight at the goal";
  EXPECT_EQ(t.Length(), 4);
  t.Show({At2(9, 8), At2(10, 8)});
  EXPECT_EQ(t.FirstSteps(), (std::vector<D>{D::Left, D::Right})) << "the pocket ahead is seen to its wall";
  EXPECT_EQ(t.Length(), 8) << "either side, round the pocket through cells not seen";
  NoteStep(t.e, At2(8, 7));  // into the right-hand pocket and back: its walls are known by standing beside them
  NoteStep(t.e, At2(8, 6));
  EXPECT_EQ(t.FirstSteps(), std::vector<D>{D::Left}) << "the right-hand pocket is walked to its wall too";
  t.Show({At2(8, 9), At2(8, 10), At2(9, 10), At2(10, 10), At2(11, 10), At2(12, 10), At2(12, 9)});
  EXPECT_EQ(t.FirstSteps(), std::vector<D>{D::Left});
  EXPECT_EQ(t.Length(), 8) << "everything seen: the real way";
}

// The cells not seen on the ways of the plan's length, as far as the map can tell: the pocket's
// far end and the goal at first, none once the real way is seen.
TEST(PlanTowardGoal, ListsTheCellsNotSeenOnItsWays) {
  Detour t;
  auto unseen = [&t] {
    std::vector<Vec4> cells = PlanTowardGoal(t.rig.w, t.e, t.goal).unseenOnWay;
    std::sort(cells.begin(), cells.end());
    return cells;
  };
  EXPECT_EQ(unseen(), (std::vector<Vec4>{At2(10, 8), At2(11, 8), t.goal})) << "(9, 8) is known from standing beside it";
  t.Show({At2(8, 9), At2(8, 10), At2(9, 10), At2(10, 10), At2(11, 10), At2(12, 10), At2(12, 9), At2(9, 8), At2(10, 8),
          At2(8, 6)});
  EXPECT_EQ(unseen(), std::vector<Vec4>{}) << "the real way and both pockets seen";
}

// Two guesses of one length: the way the view has shown more of wins.
TEST(PlanTowardGoal, AWaySeenOpenBeatsAGuessOfTheSameLength) {
  Detour t;
  t.Show({At2(9, 8), At2(10, 8)});
  ASSERT_EQ(t.FirstSteps(), (std::vector<D>{D::Left, D::Right}));
  t.Show({At2(8, 10)});  // the left-hand way's first bend, open
  EXPECT_EQ(t.FirstSteps(), std::vector<D>{D::Left});
  EXPECT_EQ(t.Length(), 8);
}

// The player walked four cells east from the start (8, 8) to (12, 8); the goal is at (10, 12) and the
// shortest route from the start, six cells, goes north from the start. Beside the player (12, 9) is
// open and the cells beyond it unknown: as the crow flies that is the way, but no route of six cells
// from the start can pass there, so the plan turns back.
TEST(PlanTowardGoal, TurnsBackOutOfWhatNoShortestRouteCanPass) {
  MazeRig rig;
  World& w = rig.w;
  OpenOnly(w, {At2(8, 8), At2(9, 8), At2(10, 8), At2(11, 8), At2(12, 8), At2(12, 9), At2(8, 9), At2(8, 10), At2(8, 11),
               At2(8, 12), At2(9, 12)});
  const Vec4 goal = At2(10, 12);
  w.Cell(goal) = CellGoal;
  Exploration e;
  StartExploring(e, w, goal);
  e.start = At2(8, 8);
  w.position = e.start;
  NoteStandingOn(e, e.start);
  for (int x = 9; x <= 12; ++x) NoteStep(e, At2(x, 8));
  w.position = At2(12, 8);
  EXPECT_EQ(Outlined(PlanTowardGoal(w, e, goal)), std::vector<D>{D::Left}) << "no shortest route known: the crow's way";
  e.shortestRoute = 6;
  EXPECT_EQ(Outlined(PlanTowardGoal(w, e, goal)), std::vector<D>{D::Back});
  EXPECT_EQ(PlanTowardGoal(w, e, goal).cells, 10);
}

TEST(PlanTowardGoal, NothingWhenTheMapRulesOutEveryWay) {
  Detour t;
  t.rig.w.Cell(At2(12, 9)) = CellWall;  // the real way is cut off as well
  t.Show({At2(9, 8), At2(10, 8), At2(8, 7), At2(8, 6), At2(8, 9), At2(8, 10), At2(9, 10), At2(10, 10), At2(11, 10),
          At2(12, 10)});
  t.e.shown[CellIndex(12, 9, Flat, Flat)] = 1;
  EXPECT_EQ(t.Length(), std::nullopt);
  EXPECT_TRUE(t.FirstSteps().empty());
}

// Along the fourth axis: the step is named in the player's terms, whichever way they face.
TEST(PlanTowardGoal, NamesTheStepAlongTheFourthAxisInViewTerms) {
  Mat4 forwardIsW{};  // forward +w, left +y, up +z, the fourth view axis +x
  At(forwardIsW, 3, 0) = 1;
  At(forwardIsW, 1, 1) = 1;
  At(forwardIsW, 2, 2) = 1;
  At(forwardIsW, 0, 3) = 1;
  const struct {
    Mat4 facing;
    D step;
  } cases[] = {{IdentityDir(), D::FourthMinus}, {forwardIsW, D::Back}};
  for (const auto& c : cases) {
    MazeRig rig;  // an open box
    World& w = rig.w;
    w.dimension = Dimension::Four;
    w.facing = c.facing;
    w.position = {8, 8, 8, 8};
    const Vec4 goal{8, 8, 8, 5};
    w.Cell(goal) = CellGoal;
    Exploration e;
    StartExploring(e, w, goal);
    const PlannedRoute route = PlanTowardGoal(w, e, goal);
    EXPECT_EQ(route.cells, 3);
    for (int d = 0; d < ViewDirectionCount; ++d)
      EXPECT_EQ(route.firstStep[static_cast<size_t>(d)], static_cast<D>(d) == c.step) << d;
  }
}

// On real tower floors the plan never promises less than the crow flies nor more than the real
// route, and once the whole floor is seen it is the real route.
TEST(PlanTowardGoal, BetweenTheCrowFliesAndTheRealRouteOnTowerFloors) {
  for (const int floor : {1, 2, 3}) {
    MazeRig rig;
    rig.Tower(floor);
    World& w = rig.w;
    Exploration e;
    StartExploring(e, w, w.stairs);
    w.position = e.start;
    FindShortestRoute(e, w);
    ASSERT_TRUE(e.shortestRoute) << floor;
    const int crow = CellsAway(OffsetInView(w, w.stairs));
    const std::optional<int> blind = PlanTowardGoal(w, e, w.stairs).cells;
    ASSERT_TRUE(blind) << floor;
    EXPECT_GE(*blind, crow) << floor;
    EXPECT_LE(*blind, *e.shortestRoute) << floor;
    std::fill(e.shown.begin(), e.shown.end(), uint8_t{1});
    EXPECT_EQ(PlanTowardGoal(w, e, w.stairs).cells, e.shortestRoute) << floor;
  }
}

}  // namespace
}  // namespace orvane
