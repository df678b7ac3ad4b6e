#include "view/layout.h"

#include <algorithm>

#include "view/window_places.h"

namespace orvane {

std::optional<Size> EnlargeToMinimum(Size outer) {
  if (outer.h < MinOuterHeight) return Size{outer.w, MinOuterHeight};
  if (outer.w < MinOuterWidth) return Size{MinOuterWidth, outer.h};
  return std::nullopt;
}

std::optional<WindowArrangement> ArrangeWindow(Size outer, Size inner) {
  if (inner.w <= 0 || inner.h <= 0) return std::nullopt;
  WindowArrangement l;
  l.wide = outer.w >= WideFromOuterWidth;
  l.panelWidth = l.wide ? window_places::WidePanelWidth : window_places::NarrowPanelWidth;
  l.goalCaptionVisible = l.wide;
  l.goalLeft = l.wide ? window_places::WideGoalLeft : window_places::NarrowGoalLeft;
  l.stripWidth = l.wide ? window_places::WideStripWidth : l.goalLeft + GoalLabelWidth;
  l.lineRight = inner.w;
  l.panelLeft = inner.w - l.panelWidth;
  l.stripTop = inner.h - StripHeight;
  l.viewWidth = l.panelLeft > 0 ? l.panelLeft : 0;
  l.viewHeight = l.viewWidth;
  if (l.viewHeight > inner.h) l.viewHeight = inner.h;
  l.viewTop = (inner.h - l.viewHeight) / 2;
  l.viewTakesFullHeight = l.viewHeight >= inner.h;
  return l;
}

int32_t CentreIn(int32_t area, int32_t size) { return (area - size) / 2; }

Rect FitInside(Rect window, Rect area, Size minimum) {
  const int32_t w = std::max(std::min(window.width, area.width), minimum.w);
  const int32_t h = std::max(std::min(window.height, area.height), minimum.h);
  const auto place = [](int32_t at, int32_t size, int32_t areaStart, int32_t areaSize) {
    return std::max(std::min(at, areaStart + areaSize - size), areaStart);
  };
  return {place(window.left, w, area.left, area.width), place(window.top, h, area.top, area.height), w, h};
}

}  // namespace orvane
