// The game's fonts: one Gothic face for every window.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace orvane {

// The Windows face where it exists, else IPA's Gothic faces, else none (any sans-serif). Chosen
// once from the faces the system has: a list of faces for the font matcher to try would send it
// looking for the missing ones again in every size and weight, the most costly part of start-up.
inline const QString& GothicFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : {"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"})
      if (installed.contains(QString(face), Qt::CaseInsensitive)) return QString(face);
    return QString();
  }();
  return family;
}

inline QFont GothicFont(double pointSize, bool bold = false) {
  QFont f;
  if (!GothicFamily().isEmpty()) f.setFamily(GothicFamily());
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace orvane
