// The two maze builders: the random carving walk and the fixed figures. They only fill the world
// and say what they built; the game shows the texts and plays the tune.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "world/maze_kind.h"
#include "world/random.h"
#include "world/world.h"

namespace orvane {

// Why a builder refused a world, before changing anything. Such worlds are never the game's own:
// a dimension outside 2..4, a tower floor that is not four-dimensional (its staircase may lie off
// the slice the walk carves, so the walk would never end) or below the first floor, a practice
// maze with no grade, or a tower start cell off the box's even lattice (only a damaged progress
// file can hold one: the walk would probe outside the grid, or hang looking for an open even cell).
enum class BuildRefusal {
  None,
  DimensionOutOfRange,
  TowerNotFourDimensional,
  FloorBelowFirst,
  NoGrade,
  StartOffLattice
};

struct MazeStats {
  uint64_t draws = 0;  // random values drawn by this build
  int jumps = 0;       // jumps made (at least 1001)
  uint64_t picks = 0;  // cells picked by the jumps, the rejected ones included
};

// What a build made, as facts; the game names it (caption, goal text) from these. The world says
// the rest: dimension, grade, floor.
struct BuildResult {
  BuildRefusal refusal = BuildRefusal::None;  // anything else: the world is unchanged
  std::optional<Figure> figure;               // a figure was built
  bool towerFloor = false;                    // a tower floor was built, of the world's floor number
  std::optional<Vec4> goal;                   // the goal or staircase; figures have none
  MazeStats stats;
  bool Built() const { return refusal == BuildRefusal::None; }
};

// Builds one random maze in the box: a practice maze (seeded from practiceSeed) of the world's
// dimension and difficulty, or the tower floor of the world's floor number. A world it cannot
// build in is refused before anything changes.
BuildResult BuildRandomMaze(World& w, Random& rng, uint64_t practiceSeed);

// Builds a figure in the world's dimension; refused, before anything changes, for a dimension
// outside 2..4.
BuildResult BuildFigure(World& w, Figure figure);

// The attempts a walker makes at one cell before it gives up: nearest(p + floor(a p) + floor(b p))
// with p = (axes - 1)^1.5 (RunScale) and a, b two draws.
double RunScale(Dimension d);
int16_t RunLimit(double p, double a, double b);

// The walk's direction for a draw whose value is m / 2^53: floor(m / 2^53 * 2 * Axes) exactly as
// the floating-point product rounds, without its latency. Two and four axes shift; three compare
// with the least m of each whole part from ThirdAxisThresholds().
std::array<uint64_t, 5> ThirdAxisThresholds();
template <int Axes>
int DirectionOfDraw(uint64_t m, const std::array<uint64_t, 5>& sixths) {
  if constexpr (Axes == 2) return static_cast<int>(m >> 51);
  else if constexpr (Axes == 4) return static_cast<int>(m >> 50);
  else return (m >= sixths[0]) + (m >= sixths[1]) + (m >= sixths[2]) + (m >= sixths[3]) + (m >= sixths[4]);
}

// True for a start cell the game itself can write: even coordinates in 4..16.
bool IsLatticeCell(const Vec4& cell);

}  // namespace orvane
