// The map window: the explored part of the current maze as slices in fixed world axes, and the
// step count against the shortest route. Modeless; the game window keeps one for the session, so
// it reopens where the player left it.
#pragma once

#include <QLabel>
#include <QWidget>

namespace orvane {

class Game;

class MapView : public QWidget {
 public:
  MapView(const Game& game, QWidget* parent);
  // The picture at the widget's size in device pixels, labels included (for tests and tools).
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Game& game_;
};

class MapWindow : public QWidget {
 public:
  MapWindow(const Game& game, QWidget* owner);
  // The game changed: a step, a turn, a build or a return to the start.
  void Refresh();
  // Shown beside `beside` the first time, where the player left it afterwards.
  void Present(const QWidget& beside);

  MapView* view() const { return view_; }
  QLabel* status() const { return status_; }

 private:
  const Game& game_;
  MapView* view_ = nullptr;
  QLabel* status_ = nullptr;
  bool placed_ = false;
};

}  // namespace orvane
