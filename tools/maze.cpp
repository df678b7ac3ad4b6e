// Builds one maze and prints it, or its statistics. Not part of the game.
//   maze practice DIM GRADE SEED [--stats]     DIM 2..4, GRADE 1..4
//   maze tower FLOOR [X,Y,Z,W] [--stats]       start cell defaults to 4,4,4,4
//   maze figure DIM Blank|Circle [--stats]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/fake/fakes.h"
#include "world/builders.h"

using namespace orvane;

namespace {

int Usage() {
  std::cerr << "usage: maze practice DIM(2-4) GRADE(1-4) SEED [--stats]\n"
               "       maze tower FLOOR [X,Y,Z,W] [--stats]\n"
               "       maze figure DIM(2-4) Blank|Circle [--stats]\n";
  return 2;
}

char Glyph(int16_t code) {
  switch (code) {
    case CellOpen: return '.';
    case CellWall: return '#';
    case CellGoal: return 'G';
    default: return '+';
  }
}

void PrintBox(const World& w) {
  const int zTop = w.DimLevel >= 2 ? BoxHigh : BoxLow;
  const int wTop = w.DimLevel >= 3 ? BoxHigh : BoxLow;
  for (int wc = BoxLow; wc <= wTop; ++wc)
    for (int z = BoxLow; z <= zTop; ++z) {
      std::printf("slice z=%d w=%d (shown %d,%d); x across, y down\n", z, wc, z - 4, wc - 4);
      for (int y = BoxLow; y <= BoxHigh; ++y) {
        for (int x = BoxLow; x <= BoxHigh; ++x) std::putchar(Glyph(w.Cell(x, y, z, wc)));
        std::putchar('\n');
      }
    }
}

void PrintStats(const World& w, const MazeStats& s, double ms, const std::string& caption, const std::string& goal) {
  int open = 0;
  std::string goalCell = "none";
  for (int i = 0; i < GridCells; ++i) {
    if (w.Maze[i] == CellOpen) ++open;
    if (w.Maze[i] == CellGoal)
      goalCell = std::to_string(i % 21) + "," + std::to_string(i / 21 % 21) + "," + std::to_string(i / 441 % 21) +
                 "," + std::to_string(i / 9261);
  }
  std::printf("caption: %s\ngoal label: %s\nopen cells: %d\ngoal cell: %s\ndifficulty: %d\n", caption.c_str(),
              goal.c_str(), open, goalCell.c_str(), w.Difficulty);
  std::printf("wall colour: %d,%d,%d\njumps: %d\npicks: %llu\ndraws: %llu\nbuild time: %.3f ms\n", w.WallColor[0],
              w.WallColor[1], w.WallColor[2], s.jumps, static_cast<unsigned long long>(s.picks),
              static_cast<unsigned long long>(s.draws), ms);
}

bool ParseCell(const char* text, World& w) {
  int c[4];
  if (std::sscanf(text, "%d,%d,%d,%d", &c[0], &c[1], &c[2], &c[3]) != 4) return false;
  for (int k = 0; k < 4; ++k) w.Start(0, k) = static_cast<int16_t>(c[k]);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const bool stats = std::strcmp(argv[argc - 1], "--stats") == 0;
  const int args = argc - (stats ? 1 : 0);
  const std::string mode = argv[1];
  World w;
  InitWorld(w);
  FillShellAndOpenBox(w);
  Random rng;
  FakeMusic music;
  FakeWaves waves;
  FakeShell shell;
  Sound sound(music, waves, shell, ".");
  FakeGameWindow window;
  MazeStats result;
  const auto t0 = std::chrono::steady_clock::now();
  try {
    if (mode == "practice" && args == 5) {
      w.PlayMode = 0;
      w.DimLevel = static_cast<int16_t>(std::atoi(argv[2]) - 1);
      w.Difficulty = static_cast<int16_t>(2 * std::atoi(argv[3]) - 1);
      if (w.DimLevel < 1 || w.DimLevel > 3 || w.Difficulty < 1 || w.Difficulty > 7) return Usage();
      result = MakeMaze(w, rng, sound, window, std::strtoull(argv[4], nullptr, 10));
    } else if (mode == "tower" && (args == 3 || args == 4)) {
      w.PlayMode = 1;
      NewTowerStart(w);
      w.Floor = static_cast<int16_t>(std::atoi(argv[2]));
      if (args == 4 && !ParseCell(argv[3], w)) return Usage();
      result = MakeMaze(w, rng, sound, window, 0);
    } else if (mode == "figure" && args == 4) {
      w.PlayMode = 0;
      w.DimLevel = static_cast<int16_t>(std::atoi(argv[2]) - 1);
      if (w.DimLevel < 1 || w.DimLevel > 3) return Usage();
      MakeFigure(w, argv[3], sound, window);
    } else {
      return Usage();
    }
  } catch (const BadStartCell& e) {
    std::cerr << "maze: " << e.what() << "\n";
    return 1;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (stats) PrintStats(w, result, ms, window.caption, window.goal);
  else PrintBox(w);
  return 0;
}
