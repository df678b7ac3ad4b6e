#include "view/layout.h"

#include <algorithm>
#include <array>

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

namespace {

// Between the game window and one beside it, in pixels.
constexpr int32_t WindowSpacing = 8;

int64_t Overlap(const Rect& a, const Rect& b) {
  const int64_t w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int64_t h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return std::max(low, std::min(v, high)); }

// The window in the free strip on one side of the game window, or nothing when the strip is
// narrower than the minimum.
std::optional<Rect> InStrip(Size wanted, Size minimum, const Rect& area, const Rect& game, int side) {
  const int32_t areaRight = area.left + area.width, areaBottom = area.top + area.height;
  const int32_t gameRight = game.left + game.width, gameBottom = game.top + game.height;
  const bool across = side < 2;  // 0 right, 1 left, 2 below, 3 above
  const int32_t room = side == 0   ? areaRight - gameRight - WindowSpacing
                       : side == 1 ? game.left - WindowSpacing - area.left
                       : side == 2 ? areaBottom - gameBottom - WindowSpacing
                                   : game.top - WindowSpacing - area.top;
  const int32_t w = across ? std::min(wanted.w, room) : std::min(wanted.w, area.width);
  const int32_t h = across ? std::min(wanted.h, area.height) : std::min(wanted.h, room);
  if (w < minimum.w || h < minimum.h) return std::nullopt;
  const int32_t x = side == 0   ? gameRight + WindowSpacing
                    : side == 1 ? game.left - WindowSpacing - w
                                : Clamp(game.left, area.left, areaRight - w);
  const int32_t y = side == 2   ? gameBottom + WindowSpacing
                    : side == 3 ? game.top - WindowSpacing - h
                                : Clamp(game.top, area.top, areaBottom - h);
  return Rect{x, y, w, h};
}

// The free rectangles of the area on the four sides of keepClear, each as tall or wide as the area.
std::array<Rect, 4> AroundKeepClear(const Rect& area, const Rect& keepClear) {
  const int32_t areaRight = area.left + area.width, areaBottom = area.top + area.height;
  const int32_t clearRight = keepClear.left + keepClear.width, clearBottom = keepClear.top + keepClear.height;
  return {Rect{area.left, area.top, keepClear.left - area.left, area.height},
          Rect{clearRight, area.top, areaRight - clearRight, area.height},
          Rect{area.left, area.top, area.width, keepClear.top - area.top},
          Rect{area.left, clearBottom, area.width, areaBottom - clearBottom}};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const int32_t left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int32_t right = std::min(a.left + a.width, b.left + b.width);
  const int32_t bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Over the game window, clear of keepClear: in each free rectangle around it that takes `least`,
// the window as large as the rectangle allows up to `most`, where it covers least of the game
// window. The largest wins. Nothing when no free rectangle takes `least`.
std::optional<Rect> Overlapping(Size most, Size least, const Rect& area, const Rect& game, const Rect& keepClear) {
  std::optional<Rect> best;
  int64_t bestSize = 0, bestCover = 0;
  for (const Rect& around : AroundKeepClear(area, keepClear)) {
    const Rect free = Intersect(around, area);
    const int32_t w = std::min(most.w, free.width), h = std::min(most.h, free.height);
    if (w < least.w || h < least.h) continue;
    const int32_t xs[] = {free.left, free.left + free.width - w, game.left, game.left + game.width - w};
    const int32_t ys[] = {free.top, free.top + free.height - h, game.top, game.top + game.height - h};
    for (int32_t x : xs)
      for (int32_t y : ys) {
        const Rect r{Clamp(x, free.left, free.left + free.width - w), Clamp(y, free.top, free.top + free.height - h), w,
                     h};
        const int64_t size = int64_t{w} * h, cover = Overlap(r, game);
        if (!best || size > bestSize || (size == bestSize && cover < bestCover))
          best = r, bestSize = size, bestCover = cover;
      }
  }
  return best;
}

// Beside the game window with at least `least`, the roomiest strip (or the first that takes the
// whole wanted size).
std::optional<Rect> Beside(Size wanted, Size least, const Rect& area, const Rect& game) {
  std::optional<Rect> roomiest;
  for (int side = 0; side < 4; ++side) {
    const std::optional<Rect> r = InStrip(wanted, least, area, game, side);
    if (!r) continue;
    if (r->width == wanted.w && r->height == wanted.h) return *r;
    if (!roomiest || int64_t{r->width} * r->height > int64_t{roomiest->width} * roomiest->height) roomiest = r;
  }
  return roomiest;
}

}  // namespace

Rect PlaceBeside(PlacementSizes sizes, Rect area, Rect game, Rect keepClear) {
  if (const auto r = Beside(sizes.wanted, sizes.legible, area, game)) return *r;
  if (const auto r = Overlapping(sizes.legible, sizes.legible, area, game, keepClear)) return *r;
  std::optional<Rect> beside = Beside(sizes.wanted, sizes.least, area, game);
  std::optional<Rect> over = Overlapping(sizes.wanted, sizes.least, area, game, keepClear);
  if (beside && over)
    return int64_t{beside->width} * beside->height >= int64_t{over->width} * over->height ? *beside : *over;
  if (beside || over) return beside ? *beside : *over;
  // Nowhere clear of it: the smallest window, inside the area, from its top-left corner.
  return FitInside({area.left, area.top, sizes.least.w, sizes.least.h}, area, sizes.least);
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
