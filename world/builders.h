// The two maze builders: the random carving walk and the fixed figures.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/game_window.h"
#include "sound/sound.h"
#include "world/random.h"
#include "world/world.h"

namespace orvane {

// A tower start cell off the box's even lattice (only a damaged progress file can hold one):
// the walk would probe outside the grid, or hang looking for an open even cell.
class BadStartCell : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct MazeStats {
  uint64_t draws = 0;   // random values drawn by this build
  int jumps = 0;        // jumps made (at least 1001)
  uint64_t picks = 0;   // cells picked by the jumps, the rejected ones included
};

// Builds one random maze in the box: a practice maze (seeded from practiceSeed) or a tower floor.
// Throws BadStartCell, before anything changes, for a tower start cell off the lattice.
MazeStats MakeMaze(World& w, Random& rng, Sound& sound, GameWindow& window, uint64_t practiceSeed);

// Builds "Blank" or "Circle" in the current dimension; any other name builds nothing.
void MakeFigure(World& w, const std::string& name, Sound& sound, GameWindow& window);

// The attempts a walker makes at one cell before it gives up: nearest(p + floor(a p) + floor(b p))
// with p = DimLevel^1.5 (RunScale) and a, b two draws.
double RunScale(int dimLevel);
int16_t RunLimit(double p, double a, double b);

// True for a start cell the game itself can write: even coordinates in 4..16.
bool IsLatticeCell(const Vec4& cell);

}  // namespace orvane
