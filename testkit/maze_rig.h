// A world and a random source set up the way the game sets them before a build: for tests, tools
// and benchmarks that build mazes without the game object.
#pragma once

#include <string>

#include "world/builders.h"

namespace orvane {

struct MazeRig {
  World w;
  Random rng;

  MazeRig() {
    InitWorld(w);
    FillShellAndOpenBox(w);
  }
  // A practice maze of this dimension and grade.
  BuildResult Practice(Dimension dimension, Grade grade, uint64_t seed) {
    w.mode = Mode::Practice;
    w.dimension = dimension;
    w.grade = grade;
    w.difficulty = GradeDifficulty(grade);
    return BuildRandomMaze(w, rng, seed);
  }
  // A tower floor grown from a start cell.
  BuildResult Tower(int floor, const Vec4& start = PracticeStartCell) {
    w.mode = Mode::Tower;
    NewTowerStart(w);
    w.floor = static_cast<int16_t>(floor);
    w.towerStart.cell = start;
    return BuildRandomMaze(w, rng, 0);
  }
  BuildResult Figure(Dimension dimension, orvane::Figure figure) {
    w.mode = Mode::Practice;
    w.dimension = dimension;
    return BuildFigure(w, figure);
  }
};

}  // namespace orvane
