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
        int16_t* row = &w.Maze[CellIndex(BoxLow, y, z, wc)];
        for (int x = 0; x <= BoxHigh - BoxLow; ++x) row[x] = CellWall;
      }
}

// Tower floor set-up: reseed, caption, staircase and difficulty.
void SetUpFloor(World& w, Random& rng, GameWindow& window) {
  rng.SeedFloor(w.Floor);
  rng.Next();
  window.SetCaption("5rodi：" + std::to_string(w.Floor) + "階");
  for (int i = 0; i < 4; ++i) w.StairPos[i] = static_cast<int16_t>(2 * Floor16(7 * rng.Next()) + 4);
  if (w.Floor / 14 >= 8) {
    w.Difficulty = static_cast<int16_t>(Floor16(7 * rng.Next()) + 4);
  } else {
    const double a = rng.Next();
    const double b = rng.Next();
    w.Difficulty = static_cast<int16_t>(1 + w.Floor / 8 + Floor16(3 * a) + Floor16(3 * b));
  }
}

struct Walker {
  World& w;
  Random& rng;
  MazeStats& stats;
  const int dim;
  const int difficulty;
  const double p;
  std::array<int16_t, 4> pos{};
  int16_t stepLen = 1;

  int16_t CellAt(const std::array<int16_t, 4>& c) const { return w.Cell(c[0], c[1], c[2], c[3]); }

  // Attempts at the current cell until the walker gives up; carves on the way. The outcome of an
  // attempt is random, so it is applied without branching on it (selects instead of jumps).
  void Walk() {
    static constexpr int Stride[4] = {1, 21, 441, 9261};
    int16_t* maze = w.Maze.data();
    int here = CellIndex(pos[0], pos[1], pos[2], pos[3]);
    const bool jumpAfterCarve = 400 - 50 * difficulty < 1;  // hard floors jump after every carve
    int16_t tryCount = 0;
    for (;;) {
      const int o = Floor16(rng.Next() * (2 * dim + 2));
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
      for (int i = 0; i <= dim; ++i) {
        const int t = Nearest(12 * rng.Next());
        pos[i] = static_cast<int16_t>((t & evenMask) + 4);
      }
    } while (CellAt(pos) == CellWall);
  }
};

std::array<int16_t, 4> GoalCell(const World& w) {
  if (w.PlayMode != 0) return w.StairPos;
  return {16, 16, static_cast<int16_t>(w.DimLevel >= 2 ? 16 : 4), static_cast<int16_t>(w.DimLevel == 3 ? 16 : 4)};
}

std::string GoalText(const World& w) {
  if (w.PlayMode != 0) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
      if (i > 0) s += ',';
      s += std::to_string(w.StairPos[i] - 4);
    }
    return s + "です";
  }
  std::string s = "12,12,";
  s += w.DimLevel >= 2 ? "12" : "0";
  s += ",";
  s += w.DimLevel == 3 ? "12" : "0";
  return s + "です";
}

void ColourWalls(World& w, Random& rng) {
  if (w.PlayMode == 0) {
    w.WallColor = {0, 255, 0};
    return;
  }
  std::array<int, 3> c{};
  for (int k = 0; k < 3; ++k) c[k] = Floor16(255 * rng.Next()) + 1;
  const int sum = c[0] + c[1] + c[2];
  for (int k = 0; k < 3; ++k) w.WallColor[k] = Nearest(300.0 * c[k] / sum);
}

}  // namespace

int16_t RunLimit(double p, double a, double b) { return Nearest(p + Floor16(a * p) + Floor16(b * p)); }

double RunScale(int dimLevel) { return std::pow(static_cast<double>(dimLevel), 1.5); }

bool IsLatticeCell(const Vec4& cell) {
  for (int32_t c : cell)
    if (!InBox(c) || c % 2 != 0) return false;
  return true;
}

MazeStats MakeMaze(World& w, Random& rng, Sound& sound, GameWindow& window, uint64_t practiceSeed) {
  const bool tower = w.PlayMode != 0;
  const Vec4 start = tower ? Vec4{w.Start(0, 0), w.Start(0, 1), w.Start(0, 2), w.Start(0, 3)} : Vec4{4, 4, 4, 4};
  if (!IsLatticeCell(start))
    throw BadStartCell("start cell " + std::to_string(start[0]) + "," + std::to_string(start[1]) + "," +
                       std::to_string(start[2]) + "," + std::to_string(start[3]) +
                       " is not an even cell of the maze box (4..16)");
  const uint64_t drawsBefore = rng.Draws();
  MazeStats stats;
  sound.StopMidi();
  if (tower) SetUpFloor(w, rng, window);
  else rng.SeedClock(practiceSeed);

  FillBox(w);
  Walker walker{w, rng, stats, w.DimLevel, w.Difficulty, RunScale(w.DimLevel)};
  for (int k = 0; k < 4; ++k) walker.pos[k] = static_cast<int16_t>(start[k]);
  w.Cell(start) = CellOpen;
  const int16_t first = Floor16(rng.Next() * w.Difficulty) + 1;
  walker.stepLen = first > 2 ? 2 : first;

  const auto goal = GoalCell(w);
  int16_t jumpCount = 0;
  for (;;) {
    walker.Walk();
    walker.Jump();
    ++jumpCount;
    ++stats.jumps;
    if (w.Cell(goal[0], goal[1], goal[2], goal[3]) == CellOpen && jumpCount > 1000) break;
    if (jumpCount > 1000) jumpCount = 1000;
  }
  w.Cell(goal[0], goal[1], goal[2], goal[3]) = CellGoal;
  window.SetGoalLabel(GoalText(w));
  ColourWalls(w, rng);
  sound.PlayMidi("bgm.mid");
  stats.draws = rng.Draws() - drawsBefore;
  return stats;
}

}  // namespace orvane
