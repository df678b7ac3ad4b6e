// A world with every port a maze build needs, faked: for tests, tools and benchmarks that build
// mazes without a window or a sound card.
#pragma once

#include <string>

#include "platform/fake/fakes.h"
#include "world/builders.h"

namespace orvane {

struct MazeRig {
  World w;
  Random rng;
  FakeMusic music;
  FakeWaves waves;
  FakeShell shell;
  Sound sound;
  FakeGameWindow window;

  explicit MazeRig(const std::string& programDir = ".") : sound(music, waves, shell, programDir) {
    InitWorld(w);
    FillShellAndOpenBox(w);
  }
  // A practice maze: dimLevel 1..3, difficulty 1, 3, 5 or 7.
  MazeStats Practice(int dimLevel, int difficulty, uint64_t seed) {
    w.PlayMode = 0;
    w.DimLevel = static_cast<int16_t>(dimLevel);
    w.Difficulty = static_cast<int16_t>(difficulty);
    return MakeMaze(w, rng, sound, window, seed);
  }
  // A tower floor grown from a start cell.
  MazeStats Tower(int floor, const Vec4& start = {4, 4, 4, 4}) {
    w.PlayMode = 1;
    NewTowerStart(w);
    w.Floor = static_cast<int16_t>(floor);
    for (int k = 0; k < 4; ++k) w.Start(0, k) = static_cast<int16_t>(start[k]);
    return MakeMaze(w, rng, sound, window, 0);
  }
  void Figure(int dimLevel, const std::string& name) {
    w.PlayMode = 0;
    w.DimLevel = static_cast<int16_t>(dimLevel);
    MakeFigure(w, name, sound, window);
  }
};

}  // namespace orvane
