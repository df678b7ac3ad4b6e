// The map's key, always in view under the picture: a sample cell of each kind the map draws, with
// its name, in the map's own patterns. Wraps onto more lines in a narrow window.
#pragma once

#include <QWidget>

namespace orvane {

class Game;

class MapLegend : public QWidget {
  Q_OBJECT

 public:
  MapLegend(const Game& game, QWidget* parent);
  // The key that marks a cell, named in the mark's entry.
  void ShowMarkKey(const QString& key);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Entry {
    int sample;  // what DrawSample draws
    QString caption;
  };
  QList<Entry> Entries() const;
  // Where each entry's sample stands at a width, and the height they take.
  QList<QPoint> Arrange(int width, int* height) const;
  int EntryWidth(const Entry& e) const;

  const Game& game_;
  QString markKey_ = "M";
};

}  // namespace orvane
