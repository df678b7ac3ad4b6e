// The game window's resize arithmetic, in 1/1440 inch (twips), kept free of any widget.
#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

constexpr int32_t MinOuterHeight = 3960;
constexpr int32_t MinOuterWidth = 2775;
// From this outer width on the window is laid out wide: the full panel, "ゴールは" and the
// position's "現在地は " prefix.
constexpr int32_t WideFromOuterWidth = 6390;
constexpr int32_t StripHeight = 375;
constexpr int32_t GoalLabelWidth = 2175;

struct Size {
  int32_t w, h;
};

struct WindowArrangement {
  bool wide = true;  // the position text has its prefix
  int32_t panelWidth = 0, panelLeft = 0;
  bool goalCaptionVisible = true;  // "ゴールは"
  int32_t goalLeft = 0;
  int32_t stripWidth = 0, stripTop = 0;
  int32_t lineRight = 0;  // the rule under the menu bar runs 0..lineRight
  int32_t viewWidth = 0, viewHeight = 0, viewTop = 0;
  bool viewTakesFullHeight = false;
};

// The size the window must be enlarged to first, if it is below the minimum (height first).
std::optional<Size> EnlargeToMinimum(Size outer);

// The arrangement for an outer and inner size. A minimised window (inner size zero or less)
// gets no arrangement: the controls keep where they were.
std::optional<WindowArrangement> ArrangeWindow(Size outer, Size inner);

// A window on the screen, outer frame included, in pixels.
struct Rect {
  int32_t left, top, width, height;
  bool operator==(const Rect&) const = default;
};

// The window moved, and shrunk where it is larger, so that it lies inside the screen's free area.
// It never shrinks below its minimum; a window that cannot fit sits at the area's top left.
Rect FitInside(Rect window, Rect area, Size minimum);

// Where a window opened from the game window (the map) goes, all in outer frames, inside the
// screen's free area and never over `keepClear` (the game's buttons and read-outs) while there is
// any room clear of it:
//  1. beside the game window where there is room for at least the legible size (right, left,
//     below, above: the first where the whole wanted size fits, else the one that leaves it largest);
//  2. else at the legible size over the game window, where it covers least of it;
//  3. else, smaller, as large as the free room beside the game window or clear of keepClear takes
//     it, down to `least` (the window's own smallest);
//  4. nowhere clear of it: the least size, inside the area, from its top-left corner.
struct PlacementSizes {
  Size wanted, legible, least;
};
Rect PlaceBeside(PlacementSizes sizes, Rect area, Rect game, Rect keepClear);

// Top-left of an overlay of the given size centred in an area (any unit, integer halves dropped).
int32_t CentreIn(int32_t area, int32_t size);

}  // namespace orvane
