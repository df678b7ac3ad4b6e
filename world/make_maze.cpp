#include <cmath>
#include <string>

#include "world/builders.h"

namespace orvane {
namespace {

// Every value rounded here is non-negative and small, so these are exact and avoid library calls:
// adding and removing 2^52 rounds to the nearest integer, halves to even (the default mode).
inline int16_t Nearest(double v) { return static_cast<int16_t>((v + 0x1p52) - 0x1p52); }
inline int16_t Floor16(double v) { return static_cast<int16_t>(v); }

void FillBox(World& w) {
  for (int wc = BoxLow; wc <= BoxHigh; ++wc)
    for (int z = BoxLow; z <= BoxHigh; ++z)
      for (int y = BoxLow; y <= BoxHigh; ++y) {
        int16_t* row = &w.cells[CellIndex(BoxLow, y, z, wc)];
        for (int x = 0; x <= BoxHigh - BoxLow; ++x) row[x] = CellWall;
      }
}

// Tower floor set-up: reseed, staircase and difficulty; returns the floor's caption.
std::string SetUpFloor(World& w, Random& rng) {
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
  return "5rodi：" + std::to_string(w.floor) + "階";
}

struct Walker {
  World& w;
  Random& rng;
  MazeStats& stats;
  const int axes;
  const int difficulty;
  const double p;
  std::array<int16_t, 4> pos{};
  int16_t stepLen = 1;

  int16_t CellAt(const std::array<int16_t, 4>& c) const { return w.Cell(c[0], c[1], c[2], c[3]); }

  // Attempts at the current cell until the walker gives up; carves on the way. The outcome of an
  // attempt is random, so it is applied without branching on it (selects instead of jumps).
  void Walk() {
    static constexpr int Stride[4] = {1, 21, 441, 9261};
    int16_t* maze = w.cells.data();
    int here = CellIndex(pos[0], pos[1], pos[2], pos[3]);
    const bool jumpAfterCarve = 400 - 50 * difficulty < 1;  // hard floors jump after every carve
    int16_t tryCount = 0;
    for (;;) {
      const int o = Floor16(rng.Next() * (2 * axes));
      const double a = rng.Next();
      const double b = rng.Next();
      const int16_t runLimit = RunLimit(p, a, b);
      if (++tryCount > runLimit) break;
      const int axis = o / 2;
      const int sign = o % 2 == 0 ? 1 : -1;
      const int probe = here + sign * stepLen * Stride[axis];
      const int between = here + sign * Stride[axis];
      const bool carve = maze[probe] == CellWall;
      maze[between] = carve ? CellOpen : maze[between];
      maze[probe] = carve ? CellOpen : maze[probe];
      here = carve ? probe : here;
      pos[axis] = static_cast<int16_t>(pos[axis] + (carve ? sign * stepLen : 0));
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
      for (int i = 0; i < axes; ++i) {
        const int t = Nearest(12 * rng.Next());
        pos[i] = static_cast<int16_t>((t & evenMask) + 4);
      }
    } while (CellAt(pos) == CellWall);
  }
};

Vec4 GoalCell(const World& w) {
  if (w.mode == Mode::Tower) return w.stairs;
  const int axes = AxisCount(w.dimension);
  return {16, 16, axes >= 3 ? 16 : 4, axes == 4 ? 16 : 4};
}

// The goal cell as the player counts: from the start cell (4, 4, 4, 4).
std::string GoalText(const Vec4& goal) {
  std::string s;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s += ',';
    s += std::to_string(goal[i] - 4);
  }
  return s + "です";
}

void ColourWalls(World& w, Random& rng) {
  if (w.mode != Mode::Tower) {
    w.wallColour = {0, 255, 0};
    return;
  }
  std::array<int, 3> c{};
  for (int k = 0; k < 3; ++k) c[k] = Floor16(255 * rng.Next()) + 1;
  const int sum = c[0] + c[1] + c[2];
  for (int k = 0; k < 3; ++k) w.wallColour[k] = Nearest(300.0 * c[k] / sum);
}

void RefuseWhatCannotBeBuilt(const World& w) {
  const int axes = AxisCount(w.dimension);
  if (axes < 2 || axes > 4) throw BuildRefused("a maze has 2, 3 or 4 dimensions, not " + std::to_string(axes));
  if (w.mode == Mode::Tower) {
    if (w.dimension != Dimension::Four)
      throw BuildRefused("a tower floor is four-dimensional, not " + std::to_string(axes) + "-dimensional");
    if (w.floor < 1) throw BuildRefused("floor " + std::to_string(w.floor) + " is below the first floor");
  } else if (w.difficulty < 1) {
    throw BuildRefused("no grade chosen for the maze");
  }
}

}  // namespace

int16_t RunLimit(double p, double a, double b) { return Nearest(p + Floor16(a * p) + Floor16(b * p)); }

double RunScale(Dimension d) { return std::pow(static_cast<double>(AxisCount(d) - 1), 1.5); }

bool IsLatticeCell(const Vec4& cell) {
  for (int32_t c : cell)
    if (!InBox(c) || c % 2 != 0) return false;
  return true;
}

BuildResult BuildRandomMaze(World& w, Random& rng, uint64_t practiceSeed) {
  RefuseWhatCannotBeBuilt(w);
  const bool tower = w.mode == Mode::Tower;
  const Vec4 start = tower ? w.towerStart.cell : Vec4{4, 4, 4, 4};
  if (!IsLatticeCell(start))
    throw BadStartCell("start cell " + std::to_string(start[0]) + "," + std::to_string(start[1]) + "," +
                       std::to_string(start[2]) + "," + std::to_string(start[3]) +
                       " is not an even cell of the maze box (4..16)");
  const uint64_t drawsBefore = rng.Draws();
  BuildResult result;
  if (tower) result.caption = SetUpFloor(w, rng);
  else rng.SeedClock(practiceSeed);

  FillBox(w);
  Walker walker{w, rng, result.stats, AxisCount(w.dimension), w.difficulty, RunScale(w.dimension)};
  for (int k = 0; k < 4; ++k) walker.pos[k] = static_cast<int16_t>(start[k]);
  w.Cell(start) = CellOpen;
  const int16_t first = Floor16(rng.Next() * w.difficulty) + 1;
  walker.stepLen = first > 2 ? 2 : first;

  const Vec4 goal = GoalCell(w);
  int16_t jumpCount = 0;
  for (;;) {
    walker.Walk();
    walker.Jump();
    ++jumpCount;
    ++result.stats.jumps;
    if (w.Cell(goal) == CellOpen && jumpCount > 1000) break;
    if (jumpCount > 1000) jumpCount = 1000;
  }
  w.Cell(goal) = CellGoal;
  result.goalText = GoalText(goal);
  ColourWalls(w, rng);
  result.stats.draws = rng.Draws() - drawsBefore;
  return result;
}

}  // namespace orvane
