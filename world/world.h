// The shared world state: grid, pose, turn table, tower snapshot and the scalars.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// Cell codes.
constexpr int16_t CellOpen = 0;
constexpr int16_t CellWall = 1;
constexpr int16_t CellBorder = 2;
constexpr int16_t CellGoal = 3;

constexpr int GridSize = 21;                 // every axis runs 0..20
constexpr int GridCells = 194481;            // 21^4
constexpr int BoxLow = 4, BoxHigh = 16;      // the maze box; the shell around it is 4 thick

using Vec4 = std::array<int32_t, 4>;         // x, y, z, w
using Mat4 = std::array<int32_t, 16>;        // entry (a, v) at a + 4*v: world axis a, view axis v

// Linear index of a cell, x fastest.
constexpr int CellIndex(int x, int y, int z, int w) { return x + 21 * y + 441 * z + 9261 * w; }

constexpr bool InGrid(int c) { return c >= 0 && c < GridSize; }
constexpr bool InBox(int c) { return c >= BoxLow && c <= BoxHigh; }

constexpr int32_t& At(Mat4& m, int a, int v) { return m[a + 4 * v]; }
constexpr int32_t At(const Mat4& m, int a, int v) { return m[a + 4 * v]; }
Mat4 IdentityDir();

struct World {
  std::vector<int16_t> Maze = std::vector<int16_t>(GridCells, 0);
  Vec4 Pos{};
  Mat4 Dir{};
  std::array<std::string, 12> RotPattern{};
  std::array<int16_t, 20> StartState{};      // (i, j) at i + 5*j; row 0 the cell, rows 1..4 the orientation
  std::array<int16_t, 4> StairPos{};
  std::array<int16_t, 3> WallColor{};        // red, green, blue; a channel above 255 counts as 255
  int16_t DimLevel = 0;                      // 1 = 2-D, 2 = 3-D, 3 = 4-D
  int16_t PlayMode = 0;                      // -2 title open, -1 quit, 0 practice, 1 tower
  int16_t Difficulty = 0;
  int16_t Floor = 0;
  double StartTime = 0;

  int16_t Cell(int x, int y, int z, int w) const { return Maze[CellIndex(x, y, z, w)]; }
  int16_t& Cell(int x, int y, int z, int w) { return Maze[CellIndex(x, y, z, w)]; }
  int16_t Cell(const Vec4& p) const { return Cell(p[0], p[1], p[2], p[3]); }
  int16_t& Cell(const Vec4& p) { return Cell(p[0], p[1], p[2], p[3]); }

  int16_t& Start(int i, int j) { return StartState[i + 5 * j]; }
  int16_t Start(int i, int j) const { return StartState[i + 5 * j]; }
};

// The twelve quarter turns, as their 16-digit strings.
extern const std::array<const char*, 12> RotPatternTable;

// Start-up steps 2-4: identity orientation, turn table, 4-D, title pending, start cell.
void InitWorld(World& w);

// The start pose: practice (4,4,4,4) and identity; tower the snapshot in StartState.
void ResetToStart(World& w);

// Tower snapshot: the staircase cell and the current orientation become the start.
void SnapshotStart(World& w, const Vec4& cell);

// The start cell and orientation of a new tower.
void NewTowerStart(World& w);

// Every cell 0 inside the box, 2 in the shell (the tower's first build).
void FillShellAndOpenBox(World& w);

// Entry (r, c) of turn k's matrix, -1..1.
int RotEntry(const World& w, int k, int r, int c);

// New orientation after turn k: new(a, r) = sum_c old(a, c) * M(r, c).
Mat4 Turned(const World& w, const Mat4& dir, int k);

// Exactly one non-zero entry, +-1, in each row and column, determinant +1.
bool IsProperSignedPermutation(const Mat4& m);

}  // namespace orvane
