/*
 * Sets up and resets the shared world (start pose, turn table, tower starts and the grid's shell)
 * and applies quarter turns to orientations. Turned reads a turn's matrix digit by digit from
 * turnTable, so InitWorld must fill that table before any turn is made.
 */
#include "world/world.h"

namespace orvane {

const std::array<const char*, 12> TurnPatterns = {
    "1211011111211112", "1011211111211112", "1121121101111112", "1101121121111112",
    "1112121111210111", "1110121111212111", "2111112110111112", "2111110112111112",
    "2111111211211011", "2111111011211211", "2111121111121101", "2111121111101121",
};

Mat4 IdentityDir() {
  Mat4 m{};
  for (int i = 0; i < 4; ++i) At(m, i, i) = 1;
  return m;
}

void InitWorld(World& w) {
  w.facing = IdentityDir();
  for (int k = 0; k < 12; ++k) w.turnTable[k] = TurnPatterns[k];
  w.dimension = Dimension::Four;
  w.mode = Mode::ChoosingMode;
  w.position = PracticeStartCell;
}

Vec4 StartCell(const World& w) { return w.mode == Mode::Tower ? w.towerStart.cell : PracticeStartCell; }

void ResetToStart(World& w) {
  if (w.mode == Mode::Tower) {
    w.position = w.towerStart.cell;
    w.facing = w.towerStart.facing;
    return;
  }
  w.position = PracticeStartCell;
  w.facing = IdentityDir();
}

void SnapshotStart(World& w, const Vec4& cell) { w.towerStart = {cell, w.facing}; }

TowerStart FirstTowerStart() { return {PracticeStartCell, IdentityDir()}; }

void NewTowerStart(World& w) {
  w.floor = 1;
  w.towerStart = FirstTowerStart();
}

void FillShellAndOpenBox(World& w) {
  for (int wc = 0; wc < GridSize; ++wc)
    for (int z = 0; z < GridSize; ++z)
      for (int y = 0; y < GridSize; ++y)
        for (int x = 0; x < GridSize; ++x)
          w.Cell(x, y, z, wc) = (InBox(x) && InBox(y) && InBox(z) && InBox(wc)) ? CellOpen : CellBorder;
}

// Each digit minus one gives an entry, read row by row at 4*r+c; for example '2' gives 1 and '0'
// gives -1.
int TurnEntry(const World& w, int k, int r, int c) { return w.turnTable[k][4 * r + c] - '0' - 1; }

Mat4 Turned(const World& w, const Mat4& dir, int k) {
  Mat4 out{};
  for (int r = 0; r < 4; ++r)
    for (int a = 0; a < 4; ++a) {
      int32_t sum = 0;
      for (int c = 0; c < 4; ++c) sum += At(dir, a, c) * TurnEntry(w, k, r, c);
      At(out, a, r) = sum;
    }
  return out;
}

bool IsProperSignedPermutation(const Mat4& m) {
  std::array<int, 4> perm{};
  int sign = 1;
  // Each column v must hold exactly one entry of 1 or -1: its row goes into perm[v], and its sign
  // is multiplied into sign.
  for (int v = 0; v < 4; ++v) {
    int nonzero = 0;
    for (int a = 0; a < 4; ++a) {
      int e = At(m, a, v);
      if (e == 0) continue;
      if (e != 1 && e != -1) return false;
      ++nonzero;
      perm[v] = a;
      sign *= e;
    }
    if (nonzero != 1) return false;
  }
  // Every row must be hit by exactly one column, so perm is a true permutation.
  for (int a = 0; a < 4; ++a) {
    int hits = 0;
    for (int v = 0; v < 4; ++v) hits += perm[v] == a;
    if (hits != 1) return false;
  }
  // Parity of the permutation by counting inversions.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (perm[i] > perm[j]) sign = -sign;
  // The determinant is the product of the signs times the permutation's parity; for example, the
  // identity has no inversions and all signs +1, so it gives +1.
  return sign == 1;
}

MazeColours ColoursShown(const World& w) { return w.paletteColours.value_or(MazeColours{w.wallColour, {}}); }

bool InMaze(const World& w, const Vec4& cell) {
  for (int axis = 0; axis < 4; ++axis) {
    // Axes past the maze's count must sit on BoxLow; in 2-D, for example, z and w must both be 4.
    const bool inside = axis < AxisCount(w.dimension) ? InBox(cell[axis]) : cell[axis] == BoxLow;
    if (!inside) return false;
  }
  return true;
}

}  // namespace orvane
