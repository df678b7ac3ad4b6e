// The ranking table: the table of best times, three dimensions by four grades, each cell the holder's name
// above the time. Modeless; the game keeps one and fills it from the settings file.
#pragma once

#include <QLabel>
#include <QSize>
#include <QWidget>
#include <array>

#include "flow/records.h"

namespace orvane {

class RankingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RankingWindow(QWidget* parent = nullptr);

  // Cell k = 4 (D - 1) + G gets names[k] and times[k].
  void Fill(const RankingTable& table);

  // The fixed outer size, 5055 x 2385 twips, as pixels at the given logical dpi.
  static QSize OuterSize(int dpiX, int dpiY);
  // The client size that gives that outer size with a single fixed border and a caption.
  static QSize ClientSize(int dpiX, int dpiY);

 protected:
  void keyPressEvent(QKeyEvent* event) override;  // Escape closes the table
  void hideEvent(QHideEvent* event) override;

 private:
  class NameLabel;
  std::array<NameLabel*, 12> nameLabels_{};
  std::array<QLabel*, 12> timeLabels_{};
};

// A tooltip that shows text exactly as it stands, even where it looks like markup.
QString PlainTextToolTip(const QString& text);

}  // namespace orvane
