#include "view/layout.h"

namespace orvane {

std::optional<Size> EnlargeToMinimum(Size outer) {
  if (outer.h < MinOuterHeight) return Size{outer.w, MinOuterHeight};
  if (outer.w < MinOuterWidth) return Size{MinOuterWidth, outer.h};
  return std::nullopt;
}

std::optional<Layout> ArrangeWindow(Size outer, Size inner) {
  if (inner.w <= 0 || inner.h <= 0) return std::nullopt;
  Layout l;
  l.wide = outer.w >= WideFromOuterWidth;
  l.panelWidth = l.wide ? 1935 : 1450;
  l.goalCaptionVisible = l.wide;
  l.goalLeft = l.wide ? 4300 : 1400;
  l.stripWidth = l.wide ? 6675 : l.goalLeft + GoalLabelWidth;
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

}  // namespace orvane
