/*
 * Tests the maze builders: practice mazes for every dimension and grade, tower floors chosen by
 * floor number and start cell, and the inputs every builder must refuse without changing the
 * world. Bench wraps MazeRig so tests name builds by the menus' numbers and keeps the last
 * BuildResult for the caption and goal-text checks. Count scans the whole grid for the shell, the
 * off-slice cells and the goal, and Reachable searches from the start. Fingerprint pins the exact
 * output of three tower floors. Each test builds into its own fresh Bench or MazeRig.
 */
#include <gtest/gtest.h>

#include <deque>
#include <tuple>

#include "flow/player_words.h"
#include "testkit/maze_rig.h"
#include "testkit/source_words.h"

namespace orvane {
namespace {

// Builds numbered as the menus number them: dimension 1..3 for 2-D..4-D, grade 1..4.
struct Bench : MazeRig {
  BuildResult Practice(int dim, int grade, uint64_t seed) {
    // The menus number grades from 1 while GradeFromIndex counts from 0, so grade 1 maps to index
    // 0. The result is kept in `built` so later checks can read its goal and caption.
    return built = MazeRig::Practice(*DimensionFromNumber(dim), *GradeFromIndex(grade - 1), seed);
  }
  BuildResult Tower(int floor, const Vec4& start = {4, 4, 4, 4}) { return built = MazeRig::Tower(floor, start); }
  BuildResult built;
};

// True when any one coordinate lies outside the box; Count expects every such cell to be
// CellBorder.
bool OutsideBox(int x, int y, int z, int wc) { return !(InBox(x) && InBox(y) && InBox(z) && InBox(wc)); }

// Cells reachable from `from` through cells that are not walls (open and goal).
bool Reachable(const World& w, Vec4 from, Vec4 to) {
  // Breadth-first search over all four axes whatever the dimension. A 2-D or 3-D maze stays in its
  // plane only because Count checks that off-slice cells are walls. `from` is marked seen without
  // checking its own cell.
  std::vector<char> seen(GridCells, 0);
  std::deque<Vec4> queue{from};
  seen[CellIndex(from[0], from[1], from[2], from[3])] = 1;
  while (!queue.empty()) {
    const Vec4 c = queue.front();
    queue.pop_front();
    // The check runs on dequeue, so from == to is found at once, before any neighbour is looked
    // at.
    if (c == to) return true;
    for (int axis = 0; axis < 4; ++axis)
      for (int s : {-1, 1}) {
        Vec4 n = c;
        n[axis] += s;
        const int i = CellIndex(n[0], n[1], n[2], n[3]);
        if (seen[i] || (w.cells[i] != CellOpen && w.cells[i] != CellGoal)) continue;
        seen[i] = 1;
        queue.push_back(n);
      }
  }
  return false;
}

struct Census {
  // goals counts goal cells anywhere in the grid, shellNot2 counts cells outside the box that are
  // not CellBorder, and offSliceNot1 counts in-box cells off the maze's slice that are not walls.
  int goals = 0, shellNot2 = 0, offSliceNot1 = 0;
  Vec4 goal{};
};

Census Count(const World& w, int dim) {
  Census c;
  for (int wc = 0; wc < GridSize; ++wc)
    for (int z = 0; z < GridSize; ++z)
      for (int y = 0; y < GridSize; ++y)
        for (int x = 0; x < GridSize; ++x) {
          const int16_t v = w.Cell(x, y, z, wc);
          if (v == CellGoal) {
            ++c.goals;
            // Keeps the last goal seen; once goals is 1 it is the only one.
            c.goal = {x, y, z, wc};
          }
          if (OutsideBox(x, y, z, wc)) {
            c.shellNot2 += v != CellBorder;
            continue;
          }
          // dim uses the menu numbers, 1..3 for 2-D..4-D. Below 3, w is pinned to 4, and below 2,
          // z is too. For example, with dim 2 the cell (5,5,6,5) is off the slice because its w is
          // 5.
          const bool offSlice = (dim < 3 && wc != 4) || (dim < 2 && z != 4);
          if (offSlice) c.offSliceNot1 += v != CellWall;
        }
  return c;
}

class PracticeMaze : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PracticeMaze, InvariantsHold) {
  const auto [dim, grade] = GetParam();
  Bench b;
  // Each dimension and grade pair gets its own seed: dim 2, grade 3 gives 1023.
  const MazeStats s = b.Practice(dim, grade, 1000 + dim * 10 + grade).stats;
  const Census c = Count(b.w, dim);
  EXPECT_EQ(c.goals, 1);
  EXPECT_EQ(c.shellNot2, 0);
  EXPECT_EQ(c.offSliceNot1, 0);
  // The goal sits at 16 on each axis the maze uses and at 4 on the others: dim 2 gives
  // (16,16,16,4).
  const Vec4 goal{16, 16, dim >= 2 ? 16 : 4, dim == 3 ? 16 : 4};
  EXPECT_EQ(c.goal, goal);
  EXPECT_TRUE(Reachable(b.w, {4, 4, 4, 4}, goal));
  EXPECT_EQ(b.w.Cell(4, 4, 4, 4), CellOpen);
  EXPECT_GE(s.jumps, 1001);
  EXPECT_EQ(b.w.wallColour, (std::array<int16_t, 3>{0, 255, 0}));
  EXPECT_EQ(JapaneseWords().BuildCaption(b.built, b.w), std::nullopt);  // practice leaves the caption to the menus
}

INSTANTIATE_TEST_SUITE_P(AllDimensionsAndGrades, PracticeMaze,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(1, 2, 3, 4)));

TEST(PracticeMaze, GoalLabels) {
  // The goal text counts from the box's low edge at 4, so a goal at 16 reads as 12.
  const std::pair<int, const char*> cases[] = {{1, "12,12,0,0です"}, {2, "12,12,12,0です"}, {3, "12,12,12,12です"}};
  for (const auto& [dim, text] : cases) {
    Bench b;
    b.Practice(dim, 1, 5);
    EXPECT_EQ(JapaneseWords().GoalText(b.built.goal), text);
  }
}

TEST(PracticeMaze, ClockSeedsDiffer) {
  Bench a, b;
  a.Practice(2, 2, 1);
  b.Practice(2, 2, 2);
  EXPECT_NE(a.w.cells, b.w.cells);
}

// The walk's direction from a draw's whole number is the floating-point floor(u * 2 * axes) at
// every whole-part boundary (and a step to either side), at both ends and in between.
TEST(PracticeMaze, DirectionFromTheDrawsBitsEqualsTheFloatingPointOne) {
  const auto sixths = ThirdAxisThresholds();
  // Probes include 0, 1 and the largest 53-bit value, the two ends of the range.
  std::vector<uint64_t> probes = {0, 1, (uint64_t{1} << 53) - 1};
  for (int parts : {4, 6, 8})
    for (int k = 1; k < parts; ++k) {
      // For k of parts this is the exact boundary k·2^53/parts. For parts 4 and k 1 it is 2^51,
      // which gives u = 0.25 and u·4 = 1. The loop below adds probes up to 3 below and 3 above
      // each boundary.
      const uint64_t edge = (static_cast<uint64_t>(k) << 53) / static_cast<uint64_t>(parts);
      for (uint64_t d = 0; d < 4; ++d) probes.insert(probes.end(), {edge - d, edge + d});
    }
  // Each threshold that ThirdAxisThresholds returns is probed at itself and one below.
  for (uint64_t t : sixths) probes.insert(probes.end(), {t - 1, t});
  Random rng;
  rng.SeedClock(99);
  for (int i = 0; i < 10000; ++i) probes.push_back(rng.NextTop53());
  for (uint64_t m : probes) {
    // Scaling by 2^-53 turns a 53-bit draw into u in [0,1) with no rounding.
    const double u = static_cast<double>(m) * 0x1.0p-53;
    EXPECT_EQ(DirectionOfDraw<2>(m, sixths), static_cast<int>(u * 4)) << m;
    EXPECT_EQ(DirectionOfDraw<3>(m, sixths), static_cast<int>(u * 6)) << m;
    EXPECT_EQ(DirectionOfDraw<4>(m, sixths), static_cast<int>(u * 8)) << m;
  }
}

TEST(PracticeMaze, RunLimitsByDimension) {
  // 2-D tests exactly one direction per cell; 3-D gives up after 3..7 tries, 4-D after 5..15.
  struct Case {
    int dim, low, high;
  };
  // Dimensions use the menu numbers, so 1 is 2-D.
  for (const Case c : {Case{1, 1, 1}, Case{2, 3, 7}, Case{3, 5, 15}}) {
    const double p = RunScale(*DimensionFromNumber(c.dim));
    int seenLow = 99, seenHigh = 0;
    for (double a = 0; a < 1; a += 1.0 / 64)
      for (double b = 0; b < 1; b += 1.0 / 64) {
        const int limit = RunLimit(p, a, b);
        seenLow = std::min(seenLow, limit);
        seenHigh = std::max(seenHigh, limit);
      }
    // The 1/64 grid never reaches 1 for either argument, so the values just below 1 probe the top
    // of the range.
    const int top = RunLimit(p, 0.9999999, 0.9999999);
    EXPECT_EQ(seenLow, c.low) << c.dim;
    EXPECT_EQ(std::max(seenHigh, top), c.high) << c.dim;
  }
}

TEST(TowerFloor, SameFloorAndStartGiveTheSameMaze) {
  for (int floor : {1, 99, 112}) {
    Bench a, b;
    // Only a's generator is advanced before the build, so equal results show that a floor depends
    // only on its number and start cell.
    a.rng.SeedClock(1);  // whatever was drawn before must not matter
    a.rng.Next();
    a.Tower(floor, {8, 6, 4, 12});
    b.Tower(floor, {8, 6, 4, 12});
    EXPECT_EQ(a.w.cells, b.w.cells);
    EXPECT_EQ(a.w.stairs, b.w.stairs);
    EXPECT_EQ(a.w.difficulty, b.w.difficulty);
    EXPECT_EQ(a.w.wallColour, b.w.wallColour);
    EXPECT_EQ(a.built.goal, b.built.goal);
  }
}

uint64_t Fingerprint(const World& w) {
  // 64-bit FNV-1a offset basis and prime. Each value is cast to uint16_t first, so a negative
  // int16_t mixes as its unsigned 16-bit pattern.
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the grid and the floor's values
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int16_t c : w.cells) mix(static_cast<uint16_t>(c));
  for (int16_t s : w.stairs) mix(static_cast<uint16_t>(s));
  for (int16_t c : w.wallColour) mix(static_cast<uint16_t>(c));
  mix(static_cast<uint16_t>(w.difficulty));
  return h;
}

TEST(TowerFloor, PinnedFingerprints) {
  // A change of the generator or the random source would silently move every saved tower.
  const std::pair<int, uint64_t> pinned[] = {
      {1, 5479616199420151780ull}, {99, 1026216190724852453ull}, {112, 11070235038311044154ull}};
  for (const auto& [floor, hash] : pinned) {
    Bench b;
    b.Tower(floor);
    EXPECT_EQ(Fingerprint(b.w), hash) << "floor " << floor;
  }
}

TEST(TowerFloor, InvariantsAndTexts) {
  for (int floor : {1, 7, 8, 50, 99, 111, 112, 1000}) {
    Bench b;
    b.Tower(floor);
    const Census c = Count(b.w, 3);
    EXPECT_EQ(c.goals, 1) << floor;
    EXPECT_EQ(c.shellNot2, 0) << floor;
    const Vec4 stairs{b.w.stairs[0], b.w.stairs[1], b.w.stairs[2], b.w.stairs[3]};
    EXPECT_EQ(c.goal, stairs);
    EXPECT_TRUE(IsLatticeCell(stairs));
    EXPECT_TRUE(Reachable(b.w, {4, 4, 4, 4}, stairs)) << floor;
    EXPECT_EQ(b.built.goal, stairs);
    // The caption and goal text are checked against the stairs cell, whose coordinates are written
    // relative to 4.
    EXPECT_EQ(JapaneseWords().BuildCaption(b.built, b.w), "5rodi：" + std::to_string(floor) + "階");
    EXPECT_EQ(JapaneseWords().GoalText(b.built.goal),
              std::to_string(stairs[0] - 4) + "," + std::to_string(stairs[1] - 4) + "," +
                  std::to_string(stairs[2] - 4) + "," + std::to_string(stairs[3] - 4) + "です");
    int sum = 0;
    for (int16_t ch : b.w.wallColour) {
      EXPECT_GE(ch, 1);
      EXPECT_LE(ch, 298);
      sum += ch;
    }
    // Each wall-colour channel lies in 1..298 and the three add up to within 2 of 300.
    EXPECT_NEAR(sum, 300, 2);
  }
}

TEST(TowerFloor, DifficultyRanges) {
  struct Range {
    int from, to, low, high;
  };
  // Each range covers the floors from..to inclusive, and every floor in it must have a difficulty
  // in low..high.
  const Range ranges[] = {{1, 7, 1, 5}, {99, 99, 13, 17}, {104, 111, 14, 18}, {112, 140, 4, 10}, {5000, 5010, 4, 10}};
  for (const Range& r : ranges)
    for (int floor = r.from; floor <= r.to; ++floor) {
      // The difficulty is drawn before any carving: seed as the build does and read it off.
      Bench b;
      b.Tower(floor);
      EXPECT_GE(b.w.difficulty, r.low) << floor;
      EXPECT_LE(b.w.difficulty, r.high) << floor;
    }
}

TEST(TowerFloor, StaircaseOnTheStartCell) {
  // Find a floor whose staircase is drawn on (4,4,4,4): the player then starts on a 3.
  for (int floor = 1; floor < 20000; ++floor) {
    Random r;
    // The scan repeats the draws from the floor's seed: the first is skipped, then four draws
    // scaled by 7 must all floor to 0 for the staircase to land on the start cell. If no floor
    // below 20000 qualifies, the test is skipped instead of failing.
    r.SeedFloor(floor);
    r.Next();
    bool corner = true;
    for (int i = 0; i < 4; ++i) corner = corner && static_cast<int>(7 * r.Next()) == 0;
    if (!corner) continue;
    Bench b;
    const MazeStats s = b.Tower(floor).stats;
    EXPECT_EQ(b.w.Cell(4, 4, 4, 4), CellGoal);
    EXPECT_EQ(s.jumps, 1001);
    return;
  }
  GTEST_SKIP() << "no floor below 20000 has its staircase on the start cell";
}

TEST(TowerFloor, StartCellOffTheLatticeIsRejectedBeforeAnyChange) {
  // Each of these start cells is either off the lattice, like (3,4,4,4) or (5,5,5,5), or outside
  // the box, like w 17, x 20 or x −30000.
  for (Vec4 bad : {Vec4{3, 4, 4, 4}, Vec4{4, 4, 4, 17}, Vec4{-30000, 4, 4, 4}, Vec4{5, 5, 5, 5}, Vec4{20, 4, 4, 4}}) {
    Bench b;
    const auto before = b.w.cells;
    EXPECT_EQ(b.Tower(3, bad).refusal, BuildRefusal::StartOffLattice);
    EXPECT_EQ(b.w.cells, before);
    EXPECT_EQ(b.w.stairs, Vec4{});
    EXPECT_EQ(b.w.difficulty, 0);
  }
}

TEST(TowerFloor, ReachesEveryAxisFromAnotherStart) {
  Bench b;
  b.Tower(30, {16, 16, 16, 16});
  EXPECT_NE(b.w.Cell(16, 16, 16, 16), CellWall);
  const Vec4 stairs{b.w.stairs[0], b.w.stairs[1], b.w.stairs[2], b.w.stairs[3]};
  EXPECT_TRUE(Reachable(b.w, {16, 16, 16, 16}, stairs));
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Worlds the walk could never finish in (or would walk out of the grid from): refused, unchanged.
TEST(Builders, WorldsNoMazeCanBeBuiltInAreRefusedBeforeAnyChange) {
  struct Case {
    const char* what;
    Mode mode;
    int axes;
    int floor;
    int difficulty;
    BuildRefusal refusal;
  };
  const Case cases[] = {
      {"practice in 1-D", Mode::Practice, 1, 1, 1, BuildRefusal::DimensionOutOfRange},
      {"practice in 5-D", Mode::Practice, 5, 1, 1, BuildRefusal::DimensionOutOfRange},
      {"practice, no grade", Mode::Practice, 3, 1, 0, BuildRefusal::NoGrade},
      {"tower in 2-D", Mode::Tower, 2, 5, 0, BuildRefusal::TowerNotFourDimensional},
      {"tower in 3-D", Mode::Tower, 3, 5, 0, BuildRefusal::TowerNotFourDimensional},
      {"tower floor 0", Mode::Tower, 4, 0, 0, BuildRefusal::FloorBelowFirst},
      {"tower floor -100", Mode::Tower, 4, -100, 0, BuildRefusal::FloorBelowFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MazeRig rig;
    rig.w.mode = c.mode;
    // Axis counts are cast straight to Dimension, so 1 and 5 fall outside the three dimensions a
    // maze can have.
    rig.w.dimension = static_cast<Dimension>(c.axes);
    rig.w.floor = static_cast<int16_t>(c.floor);
    rig.w.difficulty = static_cast<int16_t>(c.difficulty);
    // A copy is taken before the build so that cells, stairs and difficulty can be compared after
    // the refusal.
    const World before = rig.w;
    EXPECT_EQ(BuildRandomMaze(rig.w, rig.rng, 1).refusal, c.refusal);
    EXPECT_EQ(rig.w.cells, before.cells);
    EXPECT_EQ(rig.w.stairs, before.stairs);
    EXPECT_EQ(rig.w.difficulty, before.difficulty);
  }
  // BuildFigure must refuse axis counts 0, 1 and 5 the same way, leaving the cells as they were.
  for (int axes : {0, 1, 5}) {
    MazeRig rig;
    rig.w.dimension = static_cast<Dimension>(axes);
    const auto cells = rig.w.cells;
    EXPECT_EQ(BuildFigure(rig.w, Figure::Circle).refusal, BuildRefusal::DimensionOutOfRange) << axes;
    EXPECT_EQ(rig.w.cells, cells);
  }
}

}  // namespace
}  // namespace orvane
