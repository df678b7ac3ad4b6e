// The map's state and picture: explored cells, the shortest route, the slice layout and the
// drawn picture against a reviewed reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "testkit/maze_rig.h"
#include "view/map_picture.h"
#include "world/exploration.h"
#include "world/shortest_route.h"

namespace orvane {
namespace {

// A 2-D world drawn by hand: rows of the box from y = 4 down, '#' wall, '.' open, 'G' goal; the
// rest of the box is wall.
World HandMadeMaze(std::initializer_list<const char*> rows) {
  World w;
  InitWorld(w);
  FillShellAndOpenBox(w);
  w.dimension = Dimension::Two;
  for (int y = BoxLow; y <= BoxHigh; ++y)
    for (int x = BoxLow; x <= BoxHigh; ++x) w.Cell(x, y, BoxLow, BoxLow) = CellWall;
  int y = BoxLow;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x)
      w.Cell(BoxLow + x, y, BoxLow, BoxLow) = row[x] == '#' ? CellWall : row[x] == 'G' ? CellGoal : CellOpen;
    ++y;
  }
  return w;
}

TEST(ShortestRoute, CountsCellsOnTheShortestWayOnHandMadeGrids) {
  struct Case {
    const char* what;
    World w;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"straight corridor", HandMadeMaze({"....G"}), 4},
      {"the short arm of a loop", HandMadeMaze({"...#", ".#.#", "...G"}), 5},
      {"a dead end is not a way", HandMadeMaze({"..#", "#.#", "#..", "##G"}), 5},
      {"walled off", HandMadeMaze({"..#G"}), std::nullopt},
      {"no goal", HandMadeMaze({"...."}), std::nullopt},
      {"standing on it", HandMadeMaze({"G"}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestRouteToGoal(c.w, {4, 4, 4, 4}), c.expected) << c.what;
}

TEST(ShortestRoute, GoesThroughTheMazesOwnAxesOnly) {
  // A goal one cell away along z is out of reach of a 2-D maze, and next door in 3-D.
  World w = HandMadeMaze({"."});
  w.Cell(4, 4, 5, 4) = CellGoal;
  EXPECT_EQ(ShortestRouteToGoal(w, {4, 4, 4, 4}), std::nullopt);
  w.dimension = Dimension::Three;
  for (int y = BoxLow; y <= BoxHigh; ++y)
    for (int x = BoxLow; x <= BoxHigh; ++x) w.Cell(x, y, 5, 4) = w.Cell(x, y, 5, 4) == CellGoal ? CellGoal : CellWall;
  EXPECT_EQ(ShortestRouteToGoal(w, {4, 4, 4, 4}), 1);
}

TEST(ShortestRoute, PinnedTowerFloorAndEveryPracticeMazeIsSolvable) {
  MazeRig tower;
  tower.Tower(1);
  EXPECT_EQ(ShortestRouteToGoal(tower.w, {4, 4, 4, 4}), 24);  // staircase 2,8,2,6: 18 apart
  for (Dimension d : {Dimension::Two, Dimension::Three, Dimension::Four}) {
    MazeRig rig;
    rig.Practice(d, Grade::Expert, 7);
    const std::optional<int> route = ShortestRouteToGoal(rig.w, {4, 4, 4, 4});
    ASSERT_TRUE(route.has_value()) << AxisCount(d);
    // The goal lies in the far corner: never closer than the sum of the distances along the axes.
    EXPECT_GE(*route, 12 * AxisCount(d));
    EXPECT_EQ(*route % 2, 0);  // every move changes the sum of coordinates' parity
  }
}

TEST(Exploration, CountsStepsRemembersCellsAndStopsCountingAtTheGoal) {
  MazeRig rig;
  rig.Practice(Dimension::Two, Grade::Beginner, 3);
  Exploration e;
  e.steps = 9;
  StartExploring(e, rig.w);
  EXPECT_EQ(e.steps, 0);
  EXPECT_TRUE(HasStoodOn(e, {4, 4, 4, 4}));
  EXPECT_EQ(e.shortestRoute, ShortestRouteToGoal(rig.w, {4, 4, 4, 4}));

  NoteStep(e, {5, 4, 4, 4});
  NoteStandingOn(e, {4, 4, 4, 4});  // back at the start: remembered, no step
  EXPECT_EQ(e.steps, 1);
  NoteGoalReached(e);
  NoteStep(e, {6, 4, 4, 4});
  NoteGoalReached(e);
  EXPECT_EQ(e.steps, 2);
  EXPECT_TRUE(e.finished);
  EXPECT_TRUE(HasStoodOn(e, {6, 4, 4, 4}));  // the map still follows the player
}

TEST(Exploration, SeesTheCellsNextToWhereThePlayerStoodAlongTheMazesAxes) {
  MazeRig rig;
  rig.Practice(Dimension::Three, Grade::Beginner, 3);
  Exploration e;
  StartExploring(e, rig.w);
  NoteStep(e, {6, 6, 6, 4});
  for (const Vec4& c : {Vec4{5, 6, 6, 4}, Vec4{7, 6, 6, 4}, Vec4{6, 5, 6, 4}, Vec4{6, 6, 7, 4}, Vec4{4, 5, 4, 4}})
    EXPECT_TRUE(HasSeen(e, rig.w, c)) << c[0] << c[1] << c[2];
  for (const Vec4& c : {Vec4{7, 7, 6, 4}, Vec4{6, 6, 8, 4}, Vec4{6, 6, 6, 5}, Vec4{6, 4, 4, 4}})
    EXPECT_FALSE(HasSeen(e, rig.w, c)) << c[0] << c[1] << c[2];
}

TEST(MapLayout, SquareCellsFitTheWindowAndSlicesDoNotOverlap) {
  struct Case {
    Dimension d;
    int width, height, cell;
  };
  const Case cases[] = {
      {Dimension::Two, 300, 300, 20}, {Dimension::Two, 300, 120, 8},    {Dimension::Three, 900, 200, 4},
      {Dimension::Four, 760, 760, 4}, {Dimension::Four, 1500, 1500, 8}, {Dimension::Four, 50, 40, 1},
  };
  const MapMargins margins{14, 30};
  for (const Case& c : cases) {
    const MapLayout l = LayOutMap(c.d, c.width, c.height, margins);
    EXPECT_EQ(l.cell, c.cell) << c.width << "x" << c.height;
    const Point first = MapCellCorner(l, {4, 4, 4, 4});
    const Point last = MapCellCorner(l, {16, 16, 16, 16});
    EXPECT_GE(first.x, margins.left);
    EXPECT_GE(first.y, margins.top);
    EXPECT_LE(last.x + l.cell, l.width);
    EXPECT_LE(last.y + l.cell, l.height);
    if (c.d != Dimension::Two) {  // the next slice starts after the last column of the first and a gap
      const Point next = MapCellCorner(l, c.d == Dimension::Three ? Vec4{4, 4, 5, 4} : Vec4{4, 4, 4, 5});
      EXPECT_GE(next.x, MapCellCorner(l, {16, 4, 4, 4}).x + l.cell + 1);
    }
  }
}

TEST(MapLabels, NameTheSliceAxes) {
  const MapMargins margins{14, 30};
  const auto texts = [&](Dimension d) {
    std::string all;
    for (const MapLabel& l : MapLabels(LayOutMap(d, 800, 800, margins), margins)) all += l.text + " ";
    return all;
  };
  EXPECT_EQ(texts(Dimension::Two), "x → y ↓ ");
  EXPECT_EQ(texts(Dimension::Three).substr(0, 12), "z=0 z=1 z=2 ");
  const std::string four = texts(Dimension::Four);
  EXPECT_EQ(four.substr(0, 16), "z↓ w→ 0 1 2 ");         // the corner, then the columns
  EXPECT_EQ(four.substr(four.size() - 9), "10 11 12 ");  // the last rows
}

TEST(MapPicture, FacingMarkFollowsTheForwardAxis) {
  const struct {
    int axis, sign;
    FacingMark mark;
  } cases[] = {{0, 1, FacingMark::Right}, {0, -1, FacingMark::Left},  {1, 1, FacingMark::Down},
               {1, -1, FacingMark::Up},   {2, 1, FacingMark::ZPlus},  {2, -1, FacingMark::ZMinus},
               {3, 1, FacingMark::WPlus}, {3, -1, FacingMark::WMinus}};
  for (const auto& c : cases) {
    Mat4 facing{};
    At(facing, c.axis, 0) = c.sign;
    EXPECT_EQ(FacingMarkOf(facing), c.mark) << c.axis << " " << c.sign;
  }
}

// The picture in a pinned state: a 2-D beginner maze after a short walk, the player facing down.
MapImage PinnedPicture(World& w) {
  MazeRig rig;
  rig.Practice(Dimension::Two, Grade::Beginner, 5);
  w = rig.w;
  Exploration e;
  StartExploring(e, w);
  for (Vec4 cell = {4, 4, 4, 4}; w.Cell(cell[0], cell[1] + 1, 4, 4) == CellOpen;) {
    ++cell[1];
    NoteStep(e, cell);
    w.position = cell;
  }
  w.facing = IdentityDir();
  At(w.facing, 0, 0) = 0, At(w.facing, 1, 0) = 1, At(w.facing, 0, 1) = 1, At(w.facing, 1, 1) = 0;
  return DrawMap(w, e, LayOutMap(Dimension::Two, 120, 120, {}));
}

std::string AsPpm(const MapImage& img) {
  std::string out = "P6\n" + std::to_string(img.width) + " " + std::to_string(img.height) + "\n255\n";
  for (Rgb c : img.pixels)
    out += {static_cast<char>(RedOf(c)), static_cast<char>(GreenOf(c)), static_cast<char>(BlueOf(c))};
  return out;
}

TEST(MapPicture, MatchesTheReviewedReference) {
  World w;
  const MapImage img = PinnedPicture(w);
  const std::string path = std::string(ORVANE_TEST_FIXTURES) + "/map_2d_walk.ppm";
  if (std::getenv("ORVANE_WRITE_FIXTURES")) std::ofstream(path, std::ios::binary) << AsPpm(img);
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream reference;
  reference << in.rdbuf();
  EXPECT_TRUE(reference.str() == AsPpm(img))
      << "the map picture changed; look at it and rewrite " << path << " with ORVANE_WRITE_FIXTURES=1 if it is right";
}

TEST(MapPicture, ShowsOnlyWhatWasSeenAndAlwaysTheGoal) {
  World w;
  const MapImage img = PinnedPicture(w);
  const MapLayout l = LayOutMap(Dimension::Two, 120, 120, {});
  const auto colourAt = [&](const Vec4& c) {
    const Point p = MapCellCorner(l, c);
    return img.At(p.x, p.y);  // a corner: clear of the marker
  };
  EXPECT_EQ(colourAt({4, 4, 4, 4}), map_colours::StoodOn);
  EXPECT_EQ(colourAt(w.position), map_colours::Player);
  EXPECT_EQ(colourAt({16, 16, 4, 4}), map_colours::Goal);
  EXPECT_EQ(colourAt({12, 12, 4, 4}), map_colours::Unexplored);
  const Vec4 below = {w.position[0], w.position[1] + 1, 4, 4};
  EXPECT_EQ(colourAt(below), map_colours::Wall);  // the walk stopped at it
  const Point centre = MapCellCorner(l, w.position);
  EXPECT_EQ(img.At(centre.x + l.cell / 2, centre.y + l.cell / 2), map_colours::Marker);
}

}  // namespace
}  // namespace orvane
