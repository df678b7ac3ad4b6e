// Window sizes are designed in 1/1440 inch: 15 to a pixel at 96 dpi, scaled with the screen.
#pragma once

#include <QWidget>
#include <cmath>

#include "view/window_places.h"

namespace orvane {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int StandardDpi = 96;  // where a pixel is 15 twips

inline double TwipsPerPixel(const QWidget* w) {
  const int dpi = w ? w->logicalDpiX() : StandardDpi;
  return double{TwipsPerInch} / (dpi > 0 ? dpi : StandardDpi);
}

inline int PxAtDpi(int twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / double{TwipsPerInch})); }
inline int Px(const QWidget* w, int twips) {
  return PxAtDpi(twips, w && w->logicalDpiX() > 0 ? w->logicalDpiX() : StandardDpi);
}
inline int Twips(const QWidget* w, int px) { return static_cast<int>(std::lround(px * TwipsPerPixel(w))); }

inline void PlaceTwips(QWidget* child, const QWidget* ref, int left, int top, int width, int height) {
  child->setGeometry(Px(ref, left), Px(ref, top), Px(ref, width), Px(ref, height));
}

inline void PlaceTwips(QWidget* child, const QWidget* ref, const TwipRect& place) {
  PlaceTwips(child, ref, place.left, place.top, place.width, place.height);
}

}  // namespace orvane
