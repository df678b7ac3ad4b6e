// The shared world state: grid, pose, turn table, tower start and the scalars.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/maze_kind.h"

namespace orvane {

// Cell codes.
constexpr int16_t CellOpen = 0;
constexpr int16_t CellWall = 1;
constexpr int16_t CellBorder = 2;
constexpr int16_t CellGoal = 3;  // the practice goal, or the tower's staircase

constexpr int GridSize = 21;                    // every axis runs 0..20
constexpr int GridCells = 194481;               // 21^4
constexpr int BoxLow = 4, BoxHigh = 16;         // the maze box; the shell around it is 4 thick
constexpr int BoxCells = BoxHigh - BoxLow + 1;  // 13 cells along each axis

using Vec4 = std::array<int32_t, 4>;  // x, y, z, w
// An orientation: entry (a, v) at a + 4*v is the component along world axis a of view axis v
// (0 forward, 1 left, 2 up, 3 the fourth direction). Every column is a signed unit vector.
using Mat4 = std::array<int32_t, 16>;

// Where every practice maze and figure starts, and the first tower floor: the box's first corner,
// shown to the player as 0,0,0,0.
constexpr Vec4 PracticeStartCell = {BoxLow, BoxLow, BoxLow, BoxLow};

// Fixed-point one: orientations being drawn and glides are kept in ten-thousandths.
constexpr int32_t FixedOne = 10000;

// How far apart in the linear index two cells one step apart along each axis lie: x fastest.
constexpr std::array<int, 4> AxisStride = {1, GridSize, GridSize* GridSize, GridSize* GridSize* GridSize};

// Linear index of a cell.
constexpr int CellIndex(int x, int y, int z, int w) {
  return x * AxisStride[0] + y * AxisStride[1] + z * AxisStride[2] + w * AxisStride[3];
}

constexpr bool InGrid(int c) { return c >= 0 && c < GridSize; }
constexpr bool InBox(int c) { return c >= BoxLow && c <= BoxHigh; }

constexpr int32_t& At(Mat4& m, int a, int v) { return m[a + 4 * v]; }
constexpr int32_t At(const Mat4& m, int a, int v) { return m[a + 4 * v]; }
Mat4 IdentityDir();

// Where a tower floor starts: the cell the previous floor's staircase stood on, and the facing the
// player climbed with.
struct TowerStart {
  Vec4 cell{};
  Mat4 facing{};
  bool operator==(const TowerStart&) const = default;
};

// The walls of practice mazes and figures: green.
constexpr std::array<int16_t, 3> PracticeWallColour = {0, 255, 0};

// The colours the view and the panel show the maze in: its walls, and the goal (the staircase),
// which is mixed from the wall colour unless a colour of its own is given.
struct MazeColours {
  std::array<int16_t, 3> wall{};
  std::optional<std::array<int16_t, 3>> goal;
  bool operator==(const MazeColours&) const = default;
};

struct World {
  std::vector<int16_t> cells = std::vector<int16_t>(GridCells, 0);
  Vec4 position{};
  Mat4 facing{};
  std::array<std::string, 12> turnTable{};  // one 16-digit string per quarter turn
  TowerStart towerStart;
  Vec4 stairs{};                        // the staircase of a tower floor
  std::array<int16_t, 3> wallColour{};  // red, green, blue; a channel above 255 counts as 255
  // A palette's colours, shown instead of the maze's own wall colour and the goal mixed from it.
  std::optional<MazeColours> paletteColours;
  Dimension dimension = Dimension::Four;
  Mode mode = Mode::ChoosingMode;
  std::optional<Grade> grade;  // the practice grade last chosen
  int16_t difficulty = 0;      // how hard the carving walk is: from the grade, or from the floor
  int16_t floor = 0;
  double startTime = 0;

  int16_t Cell(int x, int y, int z, int w) const { return cells[CellIndex(x, y, z, w)]; }
  int16_t& Cell(int x, int y, int z, int w) { return cells[CellIndex(x, y, z, w)]; }
  int16_t Cell(const Vec4& p) const { return Cell(p[0], p[1], p[2], p[3]); }
  int16_t& Cell(const Vec4& p) { return Cell(p[0], p[1], p[2], p[3]); }
  // The code of a cell, reading a cell off the grid as border: only a world whose open cells reach
  // the grid's edge, or a look deeper than the game ever draws, gets there.
  int16_t CellOrBorder(const Vec4& p) const {
    for (int32_t c : p)
      if (!InGrid(c)) return CellBorder;
    return Cell(p);
  }
};

// The colours the maze is shown in: the palette's, else its own wall colour and the goal mixed.
MazeColours ColoursShown(const World& w);

// The twelve quarter turns, as their 16-digit strings.
extern const std::array<const char*, 12> TurnPatterns;

// Start-up: identity orientation, turn table, 4-D, title pending, start cell.
void InitWorld(World& w);

// The maze's own cells: inside the box along the maze's axes, on its first layer along the others.
bool InMaze(const World& w, const Vec4& cell);

// The start cell: the tower's saved start, else the practice start.
Vec4 StartCell(const World& w);

// The start pose: the tower's saved start, else the practice start facing +x.
void ResetToStart(World& w);

// Tower: the staircase cell and the current orientation become the next floor's start.
void SnapshotStart(World& w, const Vec4& cell);

// The start of a new tower: floor 1, the practice start cell, facing +x.
void NewTowerStart(World& w);
TowerStart FirstTowerStart();

// Every cell 0 inside the box, 2 in the shell (the tower's first build).
void FillShellAndOpenBox(World& w);

// Entry (r, c) of turn k's matrix, -1..1.
int TurnEntry(const World& w, int k, int r, int c);

// New orientation after turn k: new(a, r) = sum_c old(a, c) * M(r, c).
Mat4 Turned(const World& w, const Mat4& dir, int k);

// Exactly one non-zero entry, +-1, in each row and column, determinant +1.
bool IsProperSignedPermutation(const Mat4& m);

}  // namespace orvane
