// The map's state and picture: explored cells, the shortest route, the slice layout and the
// drawn picture against a reviewed reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "play/moves.h"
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
  StartExploring(e, rig.w, std::nullopt);
  EXPECT_EQ(e.steps, 0);
  EXPECT_TRUE(HasStoodOn(e, {4, 4, 4, 4}));
  EXPECT_FALSE(e.routeFound);     // left for later: the first frame does not wait for it
  rig.w.position = {5, 4, 4, 4};  // the player moved meanwhile: the route still runs from the start
  FindShortestRoute(e, rig.w);
  EXPECT_TRUE(e.routeFound);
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
  StartExploring(e, rig.w, std::nullopt);
  NoteStep(e, {6, 6, 6, 4});
  for (const Vec4& c : {Vec4{5, 6, 6, 4}, Vec4{7, 6, 6, 4}, Vec4{6, 5, 6, 4}, Vec4{6, 6, 7, 4}, Vec4{4, 5, 4, 4}})
    EXPECT_TRUE(HasSeen(e, rig.w, c)) << c[0] << c[1] << c[2];
  for (const Vec4& c : {Vec4{7, 7, 6, 4}, Vec4{6, 6, 8, 4}, Vec4{6, 6, 6, 5}, Vec4{6, 4, 4, 4}})
    EXPECT_FALSE(HasSeen(e, rig.w, c)) << c[0] << c[1] << c[2];
}

// まわり's words: a neighbour first known by stepping beside it is new to the player; back on a
// cell stood on before, what lies beside it was known already.
TEST(Exploration, WhatThePlayerKnewBeforeStandingHere) {
  MazeRig rig;
  rig.Practice(Dimension::Three, Grade::Beginner, 3);
  Exploration e;
  StartExploring(e, rig.w, std::nullopt);
  const Vec4 start{4, 4, 4, 4}, east{5, 4, 4, 4}, above{4, 4, 5, 4}, aboveEast{5, 4, 5, 4};
  EXPECT_EQ(KnowledgeBefore(e, rig.w, above, start), Knowledge::Unknown) << "known only by standing here now";
  NoteStep(e, east);
  EXPECT_EQ(KnowledgeBefore(e, rig.w, start, east), Knowledge::Visited);
  EXPECT_EQ(KnowledgeBefore(e, rig.w, aboveEast, east), Knowledge::Unknown);
  EXPECT_EQ(KnowledgeBefore(e, rig.w, above, east), Knowledge::Seen) << "beside the start, where the player stood";
  NoteStep(e, start);  // back where the player stood before
  EXPECT_EQ(KnowledgeBefore(e, rig.w, above, start), Knowledge::Seen) << "known from the first stay here";
  NoteStandingOn(e, start);  // and again (F5): still a cell stood on before
  EXPECT_EQ(KnowledgeBefore(e, rig.w, above, start), Knowledge::Seen);
  e.shown[CellIndex(5, 4, 5, 4)] = 1;
  EXPECT_EQ(KnowledgeBefore(e, rig.w, aboveEast, east), Knowledge::Seen) << "the view showed it";
}

// The overview's pictures at the sizes the map window gives it (device pixels): at 1280 x 900 and
// scale 1 the window's first sizes, at scale 2 the same windows twice as large, and two that are
// too small. Every slice of the box (or of the 4-D layer) inside the picture, below its label band,
// apart from the next, and a click finds its cells.
TEST(MapLayout, OverviewShowsEverySliceAtReadableCellsWithoutOverlap) {
  struct Case {
    Dimension d;
    int width, height, leastCell;
  };
  const Case cases[] = {
      {Dimension::Two, 300, 300, 20},    {Dimension::Three, 560, 400, 8},   {Dimension::Four, 560, 600, 8},
      {Dimension::Four, 1120, 1200, 16}, {Dimension::Three, 1120, 800, 16}, {Dimension::Four, 200, 150, 1},
  };
  const MapMargins margins{16, 0};
  for (const Case& c : cases) {
    const Vec4 player{7, 9, 10, 5};
    const MapLayout l = LayOutOverview(c.d, c.width, c.height, margins, 0, player);
    const std::string what =
        std::to_string(AxisCount(c.d)) + "-D " + std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_GE(l.cell, c.leastCell) << what;
    ASSERT_EQ(static_cast<int>(l.slices.size()), OverviewSliceCount(c.d)) << what;
    for (size_t i = 0; i < l.slices.size(); ++i) {
      const MapSlice& s = l.slices[i];
      EXPECT_GE(s.corner.y - margins.top, 0) << what;
      EXPECT_LE(s.corner.x + BoxCells * l.cell, l.width) << what;
      EXPECT_LE(s.corner.y + BoxCells * l.cell, l.height) << what;
      for (size_t j = 0; j < i; ++j) {  // slice and label band apart from every other's
        const MapSlice& t = l.slices[j];
        const bool apartX =
            s.corner.x >= t.corner.x + BoxCells * l.cell || t.corner.x >= s.corner.x + BoxCells * l.cell;
        const bool apartY = s.corner.y - margins.top >= t.corner.y + BoxCells * l.cell ||
                            t.corner.y - margins.top >= s.corner.y + BoxCells * l.cell;
        EXPECT_TRUE(apartX || apartY) << what << " slices " << i << " and " << j;
      }
    }
    // 4-D: the layer the player stands in, its 13 w-slices.
    if (c.d == Dimension::Four) {
      for (const MapSlice& s : l.slices) EXPECT_EQ(s.origin[2], player[2]) << what;
    }
    const Vec4 farCorner{16, 16, c.d == Dimension::Two ? 4 : 16, c.d == Dimension::Four ? 16 : 4};
    const Vec4 inLayer = c.d == Dimension::Four ? Vec4{16, 16, player[2], 16} : farCorner;
    const Point last = *MapCellCorner(l, inLayer);
    EXPECT_EQ(MapCellAt(l, {last.x + l.cell - 1, last.y + l.cell - 1}), inLayer) << what;
  }
}

TEST(MapLayout, TheFourDimensionalOverviewShowsTheLayerAsked) {
  const MapLayout l = LayOutOverview(Dimension::Four, 560, 600, {16, 0}, 0, {5, 5, 12, 5});
  EXPECT_TRUE(MapCellCorner(l, {5, 5, 12, 9}).has_value());
  EXPECT_FALSE(MapCellCorner(l, {5, 5, 11, 9}).has_value());
}

TEST(MapLayout, ZoomedOverviewComesCloserAroundThePlayer) {
  const MapMargins margins{14, 0};
  const Vec4 player{10, 12, 9, 7};
  const MapLayout fitted = LayOutOverview(Dimension::Four, 600, 600, margins, 0, player);
  const MapLayout closer = LayOutOverview(Dimension::Four, 600, 600, margins, 2, player);
  EXPECT_EQ(closer.cell, 2 * fitted.cell);
  EXPECT_EQ(closer.width, 600);                       // cut off at the picture's edges, not grown
  const Point here = *MapCellCorner(closer, player);  // in view, as near the middle as the edges allow
  EXPECT_GE(here.x, 0);
  EXPECT_GE(here.y, 0);
  EXPECT_LE(here.x + closer.cell, 600);
  EXPECT_LE(here.y + closer.cell, 600);
  const Vec4 flat{10, 10, BoxLow, BoxLow};
  const MapLayout middle = LayOutOverview(Dimension::Two, 600, 600, margins, 2, flat);
  const Point there = *MapCellCorner(middle, flat);
  EXPECT_NEAR(there.x + middle.cell / 2, (600 - 2) / 2, middle.cell);
}

// The window sizes the map gets at its first size beside the game on a 1280 x 900 screen, and over
// it at scale 2 (device pixels): every local cell at least 16 pixels.
TEST(LocalMap, CellsAreLargeEnoughAtTheFirstSizes) {
  struct Case {
    Dimension d;
    int width, height;
  };
  const Case cases[] = {{Dimension::Three, 540, 660},
                        {Dimension::Four, 570, 660},
                        {Dimension::Four, 456, 632},
                        {Dimension::Four, 570, 670},
                        {Dimension::Two, 300, 300}};
  for (const Case& c : cases) {
    MazeRig rig;
    rig.Practice(c.d, Grade::Beginner, 1);
    const MapLayout l = LayOutLocalMap(rig.w, c.width, c.height, {40, 0});
    EXPECT_GE(l.cell, 16) << AxisCount(c.d) << "-D " << c.width << "x" << c.height;
    for (const MapSlice& s : l.slices) {  // inside the picture, below the first label band
      EXPECT_GE(s.corner.y, 40);
      EXPECT_LE(s.corner.x + s.columns * l.cell, l.width);
      EXPECT_LE(s.corner.y + s.rows * l.cell, l.height);
    }
  }
}

// The slice through the player in the middle, the slices one step away along the axes it leaves
// out around it as the overview has them; each centred on the player and following every step.
TEST(LocalMap, SlicesAroundThePlayersSlice) {
  MazeRig rig;
  rig.Tower(1);
  World& w = rig.w;
  w.position = {8, 9, 10, 11};
  const MapLayout l = LayOutLocalMap(w, 700, 700, {20, 0});
  const int span = LocalMapSpan(0);
  ASSERT_EQ(l.slices.size(), 5u);
  const MapSlice& centre = l.slices[2];
  EXPECT_EQ(centre.origin, (Vec4{8 - span / 2, 9 - span / 2, 10, 11}));
  const struct {
    size_t index;
    int dz, dw, dx, dy;  // where it stands from the centre: dx, dy in slices
  } around[] = {{0, 1, 0, 0, -1}, {1, 0, -1, -1, 0}, {3, 0, 1, 1, 0}, {4, -1, 0, 0, 1}};  // +z above
  for (const auto& a : around) {
    const MapSlice& s = l.slices[a.index];
    EXPECT_EQ(s.origin[2], 10 + a.dz);
    EXPECT_EQ(s.origin[3], 11 + a.dw);
    EXPECT_EQ(s.corner.x > centre.corner.x, a.dx > 0);
    EXPECT_EQ(s.corner.x < centre.corner.x, a.dx < 0);
    EXPECT_EQ(s.corner.y > centre.corner.y, a.dy > 0);
    EXPECT_EQ(s.corner.y < centre.corner.y, a.dy < 0);
  }
  const Point here = *MapCellCorner(l, w.position);
  EXPECT_EQ(here.x, centre.corner.x + span / 2 * l.cell);
  EXPECT_EQ(MapCellAt(l, {here.x + l.cell / 2, here.y + l.cell / 2}), w.position);
  w.position[3] = 12;  // a step along w: the slices move with the player
  EXPECT_EQ(LayOutLocalMap(w, 700, 700, {20, 0}).slices[2].origin[3], 12);
  // Zooming in shows fewer cells, each larger.
  const MapLayout closer = LayOutLocalMap(w, 700, 700, {20, 0}, 2);
  EXPECT_LT(closer.slices[2].columns, span);
  EXPECT_GT(closer.cell, l.cell);
}

// The facing is written in the band above the player's slice, never over a cell.
TEST(LocalMap, TheSliceFacedIntoIsFramedAndTheFacingWrittenAboveThePlayersSlice) {
  MazeRig rig;
  rig.Tower(1);
  World& w = rig.w;
  w.position = {8, 8, 8, 8};
  const struct {
    int axis, sign;
    const char* facing;
    int faced;  // index of the framed slice, -1 none
  } cases[] = {{0, 1, "→ x+", -1}, {2, -1, "○ z−", 4}, {2, 1, "● z+", 0}, {3, -1, "◇ w−", 1}, {3, 1, "◆ w+", 3}};
  for (const auto& c : cases) {
    w.facing = Mat4{};
    At(w.facing, c.axis, 0) = c.sign;
    const MapLayout l = LayOutLocalMap(w, 700, 700, {20, 0});
    for (size_t i = 0; i < l.slices.size(); ++i) EXPECT_EQ(l.slices[i].faced, static_cast<int>(i) == c.faced);
    std::vector<MapLabel> emphasised;
    for (const MapLabel& label : MapLabels(l, w))
      if (label.emphasised) emphasised.push_back(label);
    ASSERT_EQ(emphasised.size(), 1u);
    EXPECT_EQ(emphasised[0].text, std::string("z=4 w=4  ") + c.facing);
    const MapSlice& centre = l.slices[2];
    // The band just above it, clear of the frame a faced slice has in the gap.
    EXPECT_EQ(emphasised[0].y + emphasised[0].height, centre.corner.y - FrameThickness(l));
    EXPECT_EQ(emphasised[0].x, centre.corner.x);
    // No label meets any slice's frame (the slice grown by the frame's thickness).
    const int t = FrameThickness(l);
    for (const MapLabel& label : MapLabels(l, w))
      for (const MapSlice& s : l.slices) {
        const bool apartX = label.x + label.width <= s.corner.x - t || label.x >= s.corner.x + s.columns * l.cell + t;
        const bool apartY = label.y + label.height <= s.corner.y - t || label.y >= s.corner.y + s.rows * l.cell + t;
        EXPECT_TRUE(apartX || apartY) << label.text << " meets a frame";
      }
  }
}

TEST(MapPicture, FacingMarkFollowsTheForwardAxis) {
  const struct {
    int axis, sign;
    FacingMark mark;
  } cases[] = {{0, 1, FacingMark::Right}, {0, -1, FacingMark::Left},  {1, 1, FacingMark::Up},
               {1, -1, FacingMark::Down}, {2, 1, FacingMark::ZPlus},  {2, -1, FacingMark::ZMinus},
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
  StartExploring(e, w, std::nullopt);
  for (Vec4 cell = {4, 4, 4, 4}; w.Cell(cell[0], cell[1] + 1, 4, 4) == CellOpen;) {
    ++cell[1];
    NoteStep(e, cell);
    w.position = cell;
  }
  w.facing = IdentityDir();
  At(w.facing, 0, 0) = 0, At(w.facing, 1, 0) = 1, At(w.facing, 0, 1) = 1, At(w.facing, 1, 1) = 0;
  return DrawMap(w, e, LayOutOverview(Dimension::Two, 120, 120, {}));
}

std::string AsPpm(const MapImage& img) {
  std::string out = "P6\n" + std::to_string(img.width) + " " + std::to_string(img.height) + "\n255\n";
  for (Rgb c : img.pixels)
    out += {static_cast<char>(RedOf(c)), static_cast<char>(GreenOf(c)), static_cast<char>(BlueOf(c))};
  return out;
}

// Compares a picture with its reviewed reference in tests/fixtures; ORVANE_WRITE_FIXTURES=1 rewrites
// the reference after the new picture was looked at.
void ExpectReviewedPicture(const MapImage& img, const std::string& name) {
  const std::string path = std::string(ORVANE_TEST_FIXTURES) + "/" + name;
  if (std::getenv("ORVANE_WRITE_FIXTURES")) std::ofstream(path, std::ios::binary) << AsPpm(img);
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream reference;
  reference << in.rdbuf();
  EXPECT_TRUE(reference.str() == AsPpm(img))
      << "the map picture changed; look at it and rewrite " << path << " with ORVANE_WRITE_FIXTURES=1 if it is right";
}

TEST(MapPicture, MatchesTheReviewedReference) {
  World w;
  ExpectReviewedPicture(PinnedPicture(w), "map_2d_walk.ppm");
}

// The local map in a pinned state: tower floor 1 after a few steps, a mark left behind, the player
// facing w+ (so the slice to the right is framed).
MapImage PinnedLocalPicture(World& w, Exploration& e,
                            const MapColours& colours = PaletteOf(PaletteKind::Standard).map) {
  MazeRig rig;
  rig.Tower(1);
  w = rig.w;
  StartExploring(e, w, w.stairs);
  for (const Vec4& cell : {Vec4{5, 4, 4, 4}, Vec4{6, 4, 4, 4}}) {
    if (w.Cell(cell) != CellOpen) break;
    NoteStep(e, cell);
    w.position = cell;
  }
  ToggleMark(e, w, PracticeStartCell);
  w.facing = Turned(w, w.facing, TurnIndex(TurnId::IntoFourth));
  return DrawMap(w, e, LayOutLocalMap(w, 200, 210, {12, 0}), colours);
}

TEST(MapPicture, LocalMapMatchesTheReviewedReference) {
  World w;
  Exploration e;
  const MapImage img = PinnedLocalPicture(w, e);
  ExpectReviewedPicture(img, "map_4d_local.ppm");
  const MapLayout l = LayOutLocalMap(w, 200, 210, {12, 0});
  const Point mark = *MapCellCorner(l, PracticeStartCell);
  EXPECT_EQ(img.At(mark.x + l.cell / 2, mark.y + l.cell / 2), PaletteOf(PaletteKind::Standard).map.mark);
  EXPECT_TRUE(l.slices[3].faced);
}

// Every palette draws the map in its own colours: the mark, the player and the frame of the faced
// slice; a palette whose marks are edged rings them with its halo.
TEST(MapPicture, EachPaletteDrawsInItsOwnColours) {
  for (const PaletteKind kind : EveryPalette) {
    const MapColours& m = PaletteOf(kind).map;
    World w;
    Exploration e;
    const MapImage img = PinnedLocalPicture(w, e, m);
    const MapLayout l = LayOutLocalMap(w, 200, 210, {12, 0});
    const Point mark = *MapCellCorner(l, PracticeStartCell), here = *MapCellCorner(l, w.position);
    EXPECT_EQ(img.At(mark.x + l.cell / 2, mark.y + l.cell / 2), m.mark);
    EXPECT_EQ(img.At(here.x, here.y), m.player);
    EXPECT_EQ(img.At(0, img.height - 1), m.background);
    const std::set<Rgb> used(img.pixels.begin(), img.pixels.end());
    EXPECT_EQ(used.count(m.frame), 1u);
    EXPECT_EQ(m.markHalo.has_value(), m.markHalo && used.count(*m.markHalo) == 1u);
  }
}

TEST(MapPicture, ShowsOnlyWhatWasSeenAndAlwaysTheGoal) {
  World w;
  const MapImage img = PinnedPicture(w);
  Exploration e;
  StartExploring(e, w, std::nullopt);
  for (int y = BoxLow + 1; y <= w.position[1]; ++y) NoteStep(e, {4, y, 4, 4});
  const struct {
    Vec4 cell;
    MapCellLook look;
  } cases[] = {{{4, 4, 4, 4}, MapCellLook::Visited},
               {{16, 16, 4, 4}, MapCellLook::Goal},  // always shown
               {{12, 12, 4, 4}, MapCellLook::Unknown},
               {{w.position[0], w.position[1] + 1, 4, 4}, MapCellLook::Wall},  // the walk stopped at it
               {{3, 4, 4, 4}, MapCellLook::Outside}};
  for (const auto& c : cases) EXPECT_EQ(LookOf(w, e, c.cell), c.look) << c.cell[0] << "," << c.cell[1];
  const MapLayout l = LayOutOverview(Dimension::Two, 120, 120, {});
  const Point here = *MapCellCorner(l, w.position);
  EXPECT_EQ(img.At(here.x, here.y), PaletteOf(PaletteKind::Standard).map.player);
  EXPECT_EQ(img.At(here.x + l.cell / 2, here.y + l.cell / 2), PaletteOf(PaletteKind::Standard).map.facing);
  w.mode = Mode::Tower;  // the tower's goal is its staircase
  EXPECT_EQ(LookOf(w, e, {16, 16, 4, 4}), MapCellLook::Stairs);
}

// The looks tell apart without colour: drawn in grey (luminance alone), every two differ clearly,
// by their brightness or by their pattern.
TEST(MapPicture, EveryLookTellsApartInGrey) {
  constexpr int Cell = 14;
  const MapCellLook looks[] = {MapCellLook::Unknown, MapCellLook::SeenOpen, MapCellLook::Visited,
                               MapCellLook::Wall,    MapCellLook::Goal,     MapCellLook::Stairs};
  const auto grey = [](MapCellLook look) {
    MapImage img{Cell, Cell, std::vector<Rgb>(Cell * Cell, 0)};
    DrawCellLook(img, 0, 0, Cell, look, PaletteOf(PaletteKind::Standard).map);
    std::vector<double> out;
    for (Rgb c : img.pixels) out.push_back(0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c));
    return out;
  };
  for (size_t i = 0; i < std::size(looks); ++i)
    for (size_t j = 0; j < i; ++j) {
      if (looks[i] == MapCellLook::Stairs && looks[j] == MapCellLook::Goal) continue;  // never on one map
      const std::vector<double> a = grey(looks[i]), b = grey(looks[j]);
      double meanA = 0, meanB = 0, spreadA = 0, spreadB = 0;
      for (size_t k = 0; k < a.size(); ++k) meanA += a[k] / a.size(), meanB += b[k] / b.size();
      for (size_t k = 0; k < a.size(); ++k) spreadA += std::abs(a[k] - meanA), spreadB += std::abs(b[k] - meanB);
      const bool brighter = std::abs(meanA - meanB) >= 25;
      const bool otherPattern = (spreadA == 0) != (spreadB == 0) || std::abs(spreadA - spreadB) / a.size() >= 8;
      EXPECT_TRUE(brighter || otherPattern) << static_cast<int>(looks[i]) << " and " << static_cast<int>(looks[j]);
    }
}

// A mark on the player's own cell frames it, beside the facing mark.
TEST(MapPicture, AMarkUnderThePlayerStaysInView) {
  World w;
  PinnedPicture(w);
  Exploration e;
  StartExploring(e, w, std::nullopt);
  ToggleMark(e, w, w.position);
  const MapLayout l = LayOutOverview(Dimension::Two, 200, 200, {});
  const MapImage img = DrawMap(w, e, l);
  const Point here = *MapCellCorner(l, w.position);
  int marked = 0, marker = 0;
  for (int y = here.y; y < here.y + l.cell; ++y)
    for (int x = here.x; x < here.x + l.cell; ++x)
      marked += img.At(x, y) == PaletteOf(PaletteKind::Standard).map.mark,
          marker += img.At(x, y) == PaletteOf(PaletteKind::Standard).map.facing;
  EXPECT_GE(marked, 4 * (l.cell - 2));  // a frame all round
  EXPECT_GT(marker, l.cell);            // and the facing arrow still there
}

}  // namespace
}  // namespace orvane
