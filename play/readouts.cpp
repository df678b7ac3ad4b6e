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

std::string Flipped(std::string caption) {
  caption.back() = caption.back() == '+' ? '-' : '+';
  return caption;
}

}  // namespace

std::string AxisCaption(const Mat4& dir, int viewAxis, int sign) {
  static constexpr std::array<const char*, 5> Letters = {"", "X", "Y", "Z", "W"};
  int a = 0;  // (world axis + 1) x sign
  for (int j = 0; j < 4; ++j)
    if (At(dir, j, viewAxis) != 0) a = (j + 1) * At(dir, j, viewAxis) * sign;
  return std::string(Letters[static_cast<size_t>(std::abs(a))]) + (a > 0 ? " 軸 +" : " 軸 -");
}

Rgb SwatchColor(const World& w, int16_t code) {
  const int r = w.wallColour[0], g = w.wallColour[1], b = w.wallColour[2];
  if (code == CellOpen) return MakeRgb(0, 0, 0);
  if (code == CellGoal) return MakeRgb(Half(g, b), Half(r, b), Half(r, g));
  return MakeRgb(r, g, b);
}

DirectionReadout DirectionLabels(const World& w) {
  DirectionReadout out{};
  out.text[0] = AxisCaption(w.facing, 0) + "方向";
  for (int b = 1; b <= 3; ++b) {
    out.text[static_cast<size_t>(b)] = AxisCaption(w.facing, b);
    out.text[static_cast<size_t>(b + 3)] = Flipped(out.text[static_cast<size_t>(b)]);
  }
  out.swatch3 = SwatchColor(w, w.CellOrBorder(Along(w, 3, 1)));
  out.swatch6 = SwatchColor(w, w.CellOrBorder(Along(w, 3, -1)));
  return out;
}

std::string PositionText(const World& w) {
  std::string text;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) text += ",";
    text += std::to_string(w.position[k] - PracticeStartCell[k]);
  }
  return text;
}

}  // namespace orvane
