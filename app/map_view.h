// The map's picture in the map window: the local map around the player or the whole box, zoomed
// with the wheel, a click marking a cell. The picture is kept and drawn again only when what it
// shows changed (the player, what was seen, the marks, the zoom, the size): a paint alone copies it.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "view/map_picture.h"

namespace orvane {

class Game;

class MapView : public QWidget {
 public:
  MapView(Game& game, QWidget* parent);

  // The whole box (true) or the player's neighbourhood (false).
  void ShowOverview(bool overview);
  bool ShowsOverview() const { return overview_; }
  // The 4-D overview shows one z-layer: the player's, or one this many layers away.
  void BrowseLayer(int steps);
  int LayerShown() const;
  // The game changed: the picture is drawn again if anything it shows differs.
  void Refresh();
  // How many times the picture was drawn (for tests: a paint alone must not draw it).
  int Redraws() const { return redraws_; }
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
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Everything the picture depends on: equal keys, equal pictures.
  struct Shown {
    Vec4 position{};
    Mat4 facing{};
    int steps = 0, marks = 0, shownCells = 0;
    bool overview = false;
    int zoom = 0, layer = 0;
    QSize size;
    qreal ratio = 1;
    Dimension dimension = Dimension::Two;
    unsigned maze = 0;
    PaletteKind palette = PaletteKind::Standard;
    bool operator==(const Shown&) const = default;
  };
  Shown WhatItShows() const;
  MapMargins Margins() const;
  void DrawLabels(QImage& image, const MapLayout& layout) const;
  void Changed();

  Game& game_;
  bool overview_ = false;
  int zoom_ = 0;
  int layerOffset_ = 0;  // the 4-D overview's layer, from the player's
  int wheelRest_ = 0;    // wheel turns short of a whole step
  QImage picture_;
  std::optional<Shown> pictured_;  // what picture_ shows
  int redraws_ = 0;
};

}  // namespace orvane
