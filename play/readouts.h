// The direction labels beside the view and the position text below it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "world/world.h"

namespace orvane {

// A world axis and its way, as a label names it: axis 0..3 for X..W, sign +1 or -1.
struct AxisDirection {
  int axis = 0;
  int sign = 1;
  bool operator==(const AxisDirection&) const = default;
};
// The letter of a world axis: "X", "Y", "Z", "W".
const char* AxisLetter(int axis);

// The world axis a view axis points along; with a sign of -1 the way against it, as the panel's
// right, down and opposite labels read.
AxisDirection AxisOf(const Mat4& dir, int viewAxis, int sign = 1);

// The seven direction labels: facing, left, up, fourth, right, down, opposite of fourth, as the
// world axes they show. Labels 3 and 6 are coloured swatches: what lies one cell along the fourth
// view axis and one cell against it.
inline constexpr size_t DirectionLabelCount = 7;
struct DirectionReadout {
  std::array<AxisDirection, DirectionLabelCount> axes;
  Rgb swatch3;
  Rgb swatch6;
};

DirectionReadout DirectionLabels(const World& w);

// The back colour that tells the code of a cell: black free, the mixed colour for the goal or
// staircase, the wall colour for anything else.
Rgb SwatchColor(const World& w, int16_t code);

// The position strip's text: the cell relative to the start cell, "x,y,z,w".
std::string PositionText(const World& w);

}  // namespace orvane
