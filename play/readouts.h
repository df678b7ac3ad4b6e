// The direction labels beside the view and the position text below it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "world/world.h"

namespace orvane {

// The seven direction labels: facing, left, up, fourth, right, down, opposite of fourth.
// Labels 3 and 6 are coloured swatches: what lies one cell along the fourth view axis and one
// cell against it.
struct DirectionReadout {
  std::array<std::string, 7> text;
  Rgb swatch3;
  Rgb swatch6;
};

DirectionReadout DirectionLabels(const World& w);

// The caption of one view axis, e.g. "Y 軸 -" (without the "方向" of the facing label); with a sign
// of -1 the caption of the way against it, as the panel's right, down and opposite labels read.
std::string AxisCaption(const Mat4& dir, int viewAxis, int sign = 1);

// The back colour that tells the code of a cell: black free, the mixed colour for the goal or
// staircase, the wall colour for anything else.
Rgb SwatchColor(const World& w, int16_t code);

// The position strip's text: the cell relative to the start cell, "x,y,z,w".
std::string PositionText(const World& w);

}  // namespace orvane
