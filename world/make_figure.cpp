#include <string>

#include "world/builders.h"

namespace orvane {
namespace {

// Squared distance from (11, 11, 11, 11) over the axes the maze uses is below 25.
bool InBody(int dim, int x, int y, int z, int w) {
  int d = (x - 11) * (x - 11) + (y - 11) * (y - 11);
  if (dim >= 2) d += (z - 11) * (z - 11);
  if (dim >= 3) d += (w - 11) * (w - 11);
  return d < 25;
}

// 2-D: the plane z = w = 4 is open, the rest of the box wall; 3-D: the slice w = 4 is open.
// A circle leaves its body walled.
void BuildLowDimension(World& w, bool circle) {
  const bool flat = w.DimLevel == 1;
  const int zTop = flat ? BoxLow : BoxHigh;
  for (int x = BoxLow; x <= BoxHigh; ++x)
    for (int y = BoxLow; y <= BoxHigh; ++y) {
      if (flat)
        for (int z = BoxLow; z <= BoxHigh; ++z)
          for (int wc = BoxLow; wc <= BoxHigh; ++wc) w.Cell(x, y, z, wc) = CellWall;
      for (int z = BoxLow; z <= zTop; ++z) {
        if (!flat)
          for (int wc = BoxLow + 1; wc <= BoxHigh; ++wc) w.Cell(x, y, z, wc) = CellWall;
        const bool solid = circle && InBody(w.DimLevel, x, y, z, BoxLow);
        w.Cell(x, y, z, BoxLow) = solid ? CellWall : CellOpen;
      }
    }
}

void BuildCircle4D(World& w) {
  for (int wc = BoxLow; wc <= BoxHigh; ++wc)
    for (int z = BoxLow; z <= BoxHigh; ++z)
      for (int y = BoxLow; y <= BoxHigh; ++y)
        for (int x = BoxLow; x <= BoxHigh; ++x) w.Cell(x, y, z, wc) = InBody(3, x, y, z, wc) ? CellWall : CellOpen;
}

}  // namespace

void MakeFigure(World& w, const std::string& name, Sound& sound, GameWindow& window) {
  sound.StopMidi();
  w.WallColor = {0, 255, 0};
  const std::string dims = std::to_string(w.DimLevel + 1);
  if (name == "Blank") {
    if (w.DimLevel == 3) FillShellAndOpenBox(w);
    else BuildLowDimension(w, false);
    window.SetCaption(dims + "次元迷路： ブランク");
  } else if (name == "Circle") {
    if (w.DimLevel == 3) BuildCircle4D(w);
    else BuildLowDimension(w, true);
    window.SetCaption(dims + "次元迷路： 球");
  }
  window.SetGoalLabel("ありません");
  sound.PlayMidi("bgm.mid");
}

}  // namespace orvane
