#include "world/builders.h"

namespace orvane {
namespace {

// Squared distance from (11, 11, 11, 11) over the axes the maze uses is below 25.
bool InBody(int axes, int x, int y, int z, int w) {
  int d = (x - 11) * (x - 11) + (y - 11) * (y - 11);
  if (axes >= 3) d += (z - 11) * (z - 11);
  if (axes >= 4) d += (w - 11) * (w - 11);
  return d < 25;
}

// 2-D: the plane z = w = 4 is open, the rest of the box wall; 3-D: the slice w = 4 is open.
// A circle leaves its body walled.
void BuildLowDimension(World& w, bool circle) {
  const bool flat = w.dimension == Dimension::Two;
  const int zTop = flat ? BoxLow : BoxHigh;
  for (int x = BoxLow; x <= BoxHigh; ++x)
    for (int y = BoxLow; y <= BoxHigh; ++y) {
      if (flat)
        for (int z = BoxLow; z <= BoxHigh; ++z)
          for (int wc = BoxLow; wc <= BoxHigh; ++wc) w.Cell(x, y, z, wc) = CellWall;
      for (int z = BoxLow; z <= zTop; ++z) {
        if (!flat)
          for (int wc = BoxLow + 1; wc <= BoxHigh; ++wc) w.Cell(x, y, z, wc) = CellWall;
        const bool solid = circle && InBody(AxisCount(w.dimension), x, y, z, BoxLow);
        w.Cell(x, y, z, BoxLow) = solid ? CellWall : CellOpen;
      }
    }
}

void BuildCircle4D(World& w) {
  for (int wc = BoxLow; wc <= BoxHigh; ++wc)
    for (int z = BoxLow; z <= BoxHigh; ++z)
      for (int y = BoxLow; y <= BoxHigh; ++y)
        for (int x = BoxLow; x <= BoxHigh; ++x) w.Cell(x, y, z, wc) = InBody(4, x, y, z, wc) ? CellWall : CellOpen;
}

}  // namespace

BuildResult BuildFigure(World& w, Figure figure) {
  BuildResult result;
  if (!IsMazeDimension(w.dimension)) {
    result.refusal = BuildRefusal::DimensionOutOfRange;
    return result;
  }
  w.wallColour = PracticeWallColour;
  const bool fourD = w.dimension == Dimension::Four;
  const bool circle = figure == Figure::Circle;
  if (fourD && circle) BuildCircle4D(w);
  else if (fourD) FillShellAndOpenBox(w);
  else BuildLowDimension(w, circle);
  result.figure = figure;
  return result;
}

}  // namespace orvane
