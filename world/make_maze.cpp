#include <cmath>

#include "world/builders.h"

namespace orvane {
namespace {

// Every value rounded here is non-negative and small, so these are exact and avoid library calls:
// adding and removing 2^52 rounds to the nearest integer, halves to even (the default mode).
inline int16_t Nearest(double v) { return static_cast<int16_t>((v + 0x1p52) - 0x1p52); }
inline int16_t Floor16(double v) { return static_cast<int16_t>(v); }

// A walk jumps at least this often, and keeps jumping until the goal is open.
constexpr int16_t MinJumps = 1000;
// A tower floor's wall colour: three random channels scaled to this sum.
constexpr double TowerColourSum = 300.0;
constexpr int ChannelMax = 255;

void FillBox(World& w) {
  for (int wc = BoxLow; wc <= BoxHigh; ++wc)
    for (int z = BoxLow; z <= BoxHigh; ++z)
      for (int y = BoxLow; y <= BoxHigh; ++y) {
        int16_t* row = &w.cells[CellIndex(BoxLow, y, z, wc)];
        for (int x = 0; x <= BoxHigh - BoxLow; ++x) row[x] = CellWall;
      }
}

// Tower floor set-up: reseed, staircase and difficulty.
void SetUpFloor(World& w, Random& rng) {
  rng.SeedFloor(w.floor);
  rng.Next();
  for (int i = 0; i < 4; ++i) w.stairs[i] = 2 * Floor16(7 * rng.Next()) + 4;
  if (w.floor / 14 >= 8) {
    w.difficulty = static_cast<int16_t>(Floor16(7 * rng.Next()) + 4);
  } else {
    const double a = rng.Next();
    const double b = rng.Next();
    w.difficulty = static_cast<int16_t>(1 + w.floor / 8 + Floor16(3 * a) + Floor16(3 * b));
  }
}

// The walk, specialised per number of axes so that the direction draw and the loops have
// constant bounds.
template <int Axes>
struct Walker {
  World& w;
  Random& rng;
  MazeStats& stats;
  const int difficulty;
  const double p;
  std::array<int16_t, 4> pos{};
  int16_t stepLen = 1;
  const std::array<uint64_t, 5> sixths = ThirdAxisThresholds();

  int DrawDirection() { return DirectionOfDraw<Axes>(rng.NextTop53(), sixths); }

  int16_t CellAt(const std::array<int16_t, 4>& c) const { return w.Cell(c[0], c[1], c[2], c[3]); }

  // Attempts at the current cell until the walker gives up; carves on the way. The outcome of an
  // attempt is random, so it is applied without branching on it (selects instead of jumps). Only
  // the cell index is followed: the jump that ends a walk sets every coordinate anew.
  void Walk() {
    int16_t* maze = w.cells.data();
    int here = CellIndex(pos[0], pos[1], pos[2], pos[3]);
    const bool jumpAfterCarve = 400 - 50 * difficulty < 1;  // hard floors jump after every carve
    // The limit is Nearest(p + floor(a p) + floor(b p)); p is never near a half, so that is
    // Nearest(p) plus the two whole parts. With one axis less than two, p is 1 and they are 0.
    const int baseLimit = Nearest(p);
    int16_t tryCount = 0;
    for (;;) {
      const int o = DrawDirection();
      const double a = rng.Next();
      const double b = rng.Next();
      const int runLimit = Axes == 2 ? baseLimit : baseLimit + Floor16(a * p) + Floor16(b * p);
      if (++tryCount > runLimit) break;
      const int axis = o >> 1;
      const int step = (o & 1) == 0 ? AxisStride[axis] : -AxisStride[axis];
      const int probe = here + stepLen * step;
      const int between = here + step;
      const bool carve = maze[probe] == CellWall;
      maze[between] = carve ? CellOpen : maze[between];
      maze[probe] = carve ? CellOpen : maze[probe];
      here = carve ? probe : here;
      tryCount = carve ? 0 : tryCount;
      if (carve && jumpAfterCarve) break;
    }
  }

  // Picks a new open cell to walk on from.
  void Jump() {
    const int16_t len = Floor16(16 * rng.Next() * difficulty) + 1;
    stepLen = len > 2 ? 2 : len;
    const int evenMask = stepLen == 2 ? ~1 : ~0;  // stepLen * (t \ stepLen) for a step of 1 or 2
    do {
      ++stats.picks;
      for (int i = 0; i < Axes; ++i) {
        const int t = Nearest(12 * rng.Next());
        pos[i] = static_cast<int16_t>((t & evenMask) + 4);
      }
    } while (CellAt(pos) == CellWall);
  }
};

// Walks and jumps from the start until the goal is open and a thousand jumps are done.
template <int Axes>
void Carve(World& w, Random& rng, MazeStats& stats, const Vec4& start, const Vec4& goal) {
  Walker<Axes> walker{w, rng, stats, w.difficulty, RunScale(w.dimension)};
  for (int k = 0; k < 4; ++k) walker.pos[k] = static_cast<int16_t>(start[k]);
  w.Cell(start) = CellOpen;
  const int16_t first = Floor16(rng.Next() * w.difficulty) + 1;
  walker.stepLen = first > 2 ? 2 : first;
  int16_t jumpCount = 0;
  for (;;) {
    walker.Walk();
    walker.Jump();
    ++jumpCount;
    ++stats.jumps;
    if (w.Cell(goal) == CellOpen && jumpCount > MinJumps) break;
    if (jumpCount > MinJumps) jumpCount = MinJumps;
  }
}

Vec4 GoalCell(const World& w) {
  if (w.mode == Mode::Tower) return w.stairs;
  const int axes = AxisCount(w.dimension);
  return {BoxHigh, BoxHigh, axes >= 3 ? BoxHigh : BoxLow, axes == 4 ? BoxHigh : BoxLow};
}

void ColourWalls(World& w, Random& rng) {
  if (w.mode != Mode::Tower) {
    w.wallColour = PracticeWallColour;
    return;
  }
  std::array<int, 3> c{};
  for (int k = 0; k < 3; ++k) c[k] = Floor16(ChannelMax * rng.Next()) + 1;
  const int sum = c[0] + c[1] + c[2];
  for (int k = 0; k < 3; ++k) w.wallColour[k] = Nearest(TowerColourSum * c[k] / sum);
}

BuildRefusal WhatCannotBeBuilt(const World& w) {
  if (!IsMazeDimension(w.dimension)) return BuildRefusal::DimensionOutOfRange;
  if (w.mode == Mode::Tower) {
    if (w.dimension != Dimension::Four) return BuildRefusal::TowerNotFourDimensional;
    if (w.floor < 1) return BuildRefusal::FloorBelowFirst;
  } else if (w.difficulty < 1) {
    return BuildRefusal::NoGrade;
  }
  if (!IsLatticeCell(StartCell(w))) return BuildRefusal::StartOffLattice;
  return BuildRefusal::None;
}

}  // namespace

std::array<uint64_t, 5> ThirdAxisThresholds() {
  std::array<uint64_t, 5> t{};
  for (int k = 1; k <= 5; ++k) {
    uint64_t low = 0, high = uint64_t{1} << 53;  // floor(low / 2^53 * 6) < k <= floor(high / 2^53 * 6)
    while (high - low > 1) {
      const uint64_t mid = low + (high - low) / 2;
      (Floor16(static_cast<double>(mid) * 0x1.0p-53 * 6) >= k ? high : low) = mid;
    }
    t[k - 1] = high;
  }
  return t;
}

int16_t RunLimit(double p, double a, double b) { return Nearest(p + Floor16(a * p) + Floor16(b * p)); }

double RunScale(Dimension d) { return std::pow(static_cast<double>(AxisCount(d) - 1), 1.5); }

bool IsLatticeCell(const Vec4& cell) {
  for (int32_t c : cell)
    if (!InBox(c) || c % 2 != 0) return false;
  return true;
}

BuildResult BuildRandomMaze(World& w, Random& rng, uint64_t practiceSeed) {
  BuildResult result;
  result.refusal = WhatCannotBeBuilt(w);
  if (!result.Built()) return result;
  const bool tower = w.mode == Mode::Tower;
  const Vec4 start = StartCell(w);
  const uint64_t drawsBefore = rng.Draws();
  result.towerFloor = tower;
  if (tower) SetUpFloor(w, rng);
  else rng.SeedClock(practiceSeed);

  FillBox(w);
  const Vec4 goal = GoalCell(w);
  switch (AxisCount(w.dimension)) {
    case 2: Carve<2>(w, rng, result.stats, start, goal); break;
    case 3: Carve<3>(w, rng, result.stats, start, goal); break;
    default: Carve<4>(w, rng, result.stats, start, goal); break;
  }
  w.Cell(goal) = CellGoal;
  result.goal = goal;
  ColourWalls(w, rng);
  result.stats.draws = rng.Draws() - drawsBefore;
  return result;
}

}  // namespace orvane
