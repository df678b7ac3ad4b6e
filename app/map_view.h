// The map's picture in the map window: the local map around the player or the whole box, zoomed
// with the wheel, a click marking a cell.
#pragma once

#include <QImage>
#include <QWidget>

#include "view/map_picture.h"

namespace orvane {

class Game;

class MapView : public QWidget {
 public:
  MapView(Game& game, QWidget* parent);

  // The whole box (true) or the player's neighbourhood (false).
  void ShowOverview(bool overview);
  bool ShowsOverview() const { return overview_; }
  // Closer (+1), farther (-1), or back to the first view (0 resets).
  void Zoom(int steps);
  void ResetZoom();
  int zoom() const { return zoom_; }

  // The layout and the picture at the widget's size in device pixels, labels included (for tests
  // and tools).
  MapLayout Layout() const;
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  MapMargins Margins() const;
  void DrawLabels(QImage& image, const MapLayout& layout) const;

  Game& game_;
  bool overview_ = false;
  int zoom_ = 0;
  int wheelRest_ = 0;  // wheel turns short of a whole step
};

}  // namespace orvane
