// The map window's small figure of the player's eight neighbours, named as the player turns:
// 前 in the middle, 左 右 上 下 around it, 後 and the fourth view axis's two ways in the corners;
// each open, wall or goal in the map's colours, with the world axis the panel names for it.
#pragma once

#include <QWidget>

namespace orvane {

class Game;

class SurroundingsView : public QWidget {
  Q_OBJECT

 public:
  SurroundingsView(const Game& game, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Game& game_;
};

}  // namespace orvane
