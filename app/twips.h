// Window sizes are designed in 1/1440 inch: 15 to a pixel at 96 dpi, scaled with the screen.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace orvane {

inline double TwipsPerPixel(const QWidget* w) {
  const int dpi = w ? w->logicalDpiX() : 96;
  return 1440.0 / (dpi > 0 ? dpi : 96);
}

inline int PxAtDpi(int twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
inline int Px(const QWidget* w, int twips) { return PxAtDpi(twips, w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96); }
inline int Twips(const QWidget* w, int px) { return static_cast<int>(std::lround(px * TwipsPerPixel(w))); }

inline void PlaceTwips(QWidget* child, const QWidget* ref, int left, int top, int width, int height) {
  child->setGeometry(Px(ref, left), Px(ref, top), Px(ref, width), Px(ref, height));
}

// The game's Gothic font: the Windows face where it exists, else IPA's Gothic faces.
inline QFont GothicFont(double pointSize, bool bold = false) {
  QFont f;
  f.setFamilies({"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"});
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace orvane
