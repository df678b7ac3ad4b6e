/*
 * Builds the panel's read-outs from the World. Each label names the world axis along which a
 * column of the facing points, two swatches colour the cells one step along and against the fourth
 * view axis, and the position is printed relative to PracticeStartCell.
 */
#include "play/readouts.h"

#include <cmath>

namespace orvane {
namespace {

// Halves to even, like every conversion of a fraction to a whole number in the game.
int Half(int a, int b) { return static_cast<int>(std::nearbyint((a + b) / 2.0)); }

Vec4 Along(const World& w, int viewAxis, int32_t sign) {
  Vec4 cell{};
  for (int k = 0; k < 4; ++k) cell[k] = w.position[k] + sign * At(w.facing, k, viewAxis);
  return cell;
}

}  // namespace

const char* AxisLetter(int axis) {
  static constexpr std::array<const char*, 4> Letters = {"X", "Y", "Z", "W"};
  // Masking with 3 keeps the index within the four letters: 5 reads as "Y".
  return Letters[static_cast<size_t>(axis & 3)];
}

AxisDirection AxisOf(const Mat4& dir, int viewAxis, int sign) {
  AxisDirection a;
  // The last nonzero entry of the column sets the answer; a column with none leaves the default, X
  // with +1.
  for (int j = 0; j < 4; ++j)
    if (At(dir, j, viewAxis) != 0) a = {j, At(dir, j, viewAxis) * sign};
  return a;
}

Rgb SwatchColor(const World& w, int16_t code) {
  const MazeColours shown = ColoursShown(w);
  const int r = shown.wall[0], g = shown.wall[1], b = shown.wall[2];
  // Open cells are black before any goal or wall colour is looked at.
  if (code == CellOpen) return MakeRgb(0, 0, 0);
  if (code == CellGoal && shown.goal) return MakeRgb((*shown.goal)[0], (*shown.goal)[1], (*shown.goal)[2]);
  // With no goal colour of its own, each goal channel is the rounded mean of the other two wall
  // channels: a wall of (100, 50, 0) gives (25, 50, 75).
  if (code == CellGoal) return MakeRgb(Half(g, b), Half(r, b), Half(r, g));
  return MakeRgb(r, g, b);
}

DirectionReadout DirectionLabels(const World& w) {
  DirectionReadout out{};
  out.axes[0] = AxisOf(w.facing, 0);
  for (int b = 1; b <= 3; ++b) {
    out.axes[static_cast<size_t>(b)] = AxisOf(w.facing, b);
    // Labels 1 to 3 take view axes 1 to 3 as they point, and labels 4 to 6 take the same axes
    // reversed.
    out.axes[static_cast<size_t>(b + 3)] = AxisOf(w.facing, b, -1);
  }
  out.swatch3 = SwatchColor(w, w.CellOrBorder(Along(w, 3, 1)));
  out.swatch6 = SwatchColor(w, w.CellOrBorder(Along(w, 3, -1)));
  return out;
}

std::string PositionText(const World& w) {
  std::string text;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) text += ",";
    // Each coordinate is an offset from PracticeStartCell, so the start cell reads "0,0,0,0".
    text += std::to_string(w.position[k] - PracticeStartCell[k]);
  }
  return text;
}

}  // namespace orvane
