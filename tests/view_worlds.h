// Worlds for the view tests: built mazes through the real builders, and hand-made scenes in a
// box of solid wall where only the named cells are open.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/fake/fakes.h"
#include "testkit/maze_rig.h"
#include "view/nint.h"

namespace orvane::testing {

struct ViewWorld : MazeRig {
  ViewWorld() {
    w.mode = Mode::Practice;
    w.wallColour = {0, 255, 0};
  }
  // dim 2..4, grade 1..4.
  void Practice(int dim, int grade, uint64_t seed) {
    MazeRig::Practice(static_cast<Dimension>(dim), static_cast<Grade>(grade - 1), seed);
  }
  void Figure(int dim, const std::string& name) { MazeRig::Figure(static_cast<Dimension>(dim), *FigureNamed(name)); }
  void Tower(int floor) { MazeRig::Tower(floor); }
  // Every cell of the box a wall; the shell stays border.
  void SolidBox() {
    for (int i = 0; i < GridCells; ++i)
      if (w.cells[i] == CellOpen) w.cells[i] = CellWall;
  }
  void Set(const Vec4& p, int16_t code) { w.Cell(p) = code; }
  // The cell f forward, l left and u up of the player (view axes 0, 1, 2 of the facing).
  Vec4 Rel(int f, int l, int u) const {
    Vec4 p{};
    for (int k = 0; k < 4; ++k)
      p[k] = w.position[k] + f * At(w.facing, k, 0) + l * At(w.facing, k, 1) + u * At(w.facing, k, 2);
    return p;
  }
  // A straight open corridor from the player's cell, `length` cells ahead, then `end`.
  void Corridor(int length, int16_t end = CellWall) {
    for (int i = 0; i <= length; ++i) Set(Rel(i, 0, 0), CellOpen);
    Set(Rel(length + 1, 0, 0), end);
  }
};

// A quarter turn's in-between orientation: entries that change swing by cos and sin of t.
inline Mat4 TurnFrame(const World& w, int turn, int frame, int frames) {
  const Mat4 next = Turned(w, w.facing, turn);
  const double t = frame * 3.1415926525 / (2 * frames);
  Mat4 m{};
  for (int i = 0; i < 16; ++i) {
    const int32_t s = w.facing[i] * 10000, e = next[i] * 10000;
    m[i] = s == e ? s : Nint32(e == 0 ? s * std::cos(t) : e * std::sin(t));
  }
  return m;
}

}  // namespace orvane::testing
