// The game's fonts: one list of Gothic faces for every window.
#pragma once

#include <QFont>
#include <QStringList>

namespace orvane {

// The Windows face where it exists, else IPA's Gothic faces, else any sans-serif.
inline QFont GothicFont(double pointSize, bool bold = false) {
  QFont f;
  f.setFamilies({"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace orvane
