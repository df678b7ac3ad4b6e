#include "app/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "flow/game.h"

namespace orvane {
namespace {

constexpr int WheelStep = 120;   // one notch of an ordinary mouse wheel
constexpr int LabelPadding = 4;  // around a label's text, in logical pixels
constexpr QSize SmallestPicture{160, 120};

QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QImage ToQImage(const MapImage& map) {
  QImage image(map.width, map.height, QImage::Format_RGB32);
  for (int y = 0; y < map.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < map.width; ++x) {
      const Rgb c = map.At(x, y);
      line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return image;
}

}  // namespace

MapView::MapView(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(SmallestPicture);
  setFocusPolicy(Qt::NoFocus);  // the keys belong to the game
}

void MapView::ShowOverview(bool overview) {
  overview_ = overview;
  layerOffset_ = 0;  // the overview opens on the player's layer
  Changed();
}

void MapView::Zoom(int steps) {
  zoom_ = std::clamp(zoom_ + steps, MinMapZoom, MaxMapZoom);
  Changed();
}

void MapView::ResetZoom() {
  zoom_ = 0;
  Changed();
}

void MapView::BrowseLayer(int steps) {
  const int z = game_.world().position[2];
  layerOffset_ = std::clamp(z + layerOffset_ + steps, BoxLow, BoxHigh) - z;
  Changed();
}

int MapView::LayerShown() const { return std::clamp(game_.world().position[2] + layerOffset_, BoxLow, BoxHigh); }

void MapView::Refresh() { Changed(); }

// Asks for a paint only when the picture would differ; the paint draws it again.
void MapView::Changed() {
  if (pictured_ && *pictured_ == WhatItShows()) return;
  update();
}

MapView::Shown MapView::WhatItShows() const {
  const World& w = game_.world();
  const Exploration& e = game_.exploration();
  return {w.position,
          w.facing,
          e.steps,
          e.marks,
          e.shownCells,
          overview_,
          zoom_,
          LayerShown(),
          size(),
          devicePixelRatioF(),
          w.dimension,
          e.maze,
          game_.palette().kind};
}

// Label bands in device pixels: one line of text above each row of slices.
MapMargins MapView::Margins() const {
  const qreal dpr = devicePixelRatioF();
  return {static_cast<int>(std::ceil((fontMetrics().height() + LabelPadding) * dpr)), 0};
}

MapLayout MapView::Layout() const {
  const qreal dpr = devicePixelRatioF();
  const int w = static_cast<int>(std::lround(width() * dpr)), h = static_cast<int>(std::lround(height() * dpr));
  const World& world = game_.world();
  if (overview_) {
    Vec4 centre = world.position;
    centre[2] = LayerShown();
    return LayOutOverview(world.dimension, w, h, Margins(), zoom_, centre);
  }
  return LayOutLocalMap(world, w, h, Margins(), zoom_);
}

QImage MapView::Picture() const {
  const MapLayout layout = Layout();
  QImage image = ToQImage(DrawMap(game_.world(), game_.exploration(), layout, game_.palette().map));
  image.setDevicePixelRatio(devicePixelRatioF());
  DrawLabels(image, layout);
  return image;
}

// Each slice's name in its band where it fits, so a small window is not crowded; the player's slice
// always, in the player's colour, shortened to the facing alone where the whole does not fit.
void MapView::DrawLabels(QImage& image, const MapLayout& layout) const {
  const qreal dpr = devicePixelRatioF();
  QPainter p(&image);
  p.setFont(font());
  const QFontMetrics& fm = fontMetrics();
  for (const MapLabel& l : MapLabels(layout, game_.world())) {
    QString text = QString::fromStdString(l.text);
    const QRectF box(l.x / dpr, l.y / dpr, l.width / dpr, l.height / dpr);
    if (l.emphasised && fm.horizontalAdvance(text) > box.width())
      text = QString::fromStdString(FacingText(FacingMarkOf(game_.world().facing)));
    else if (fm.horizontalAdvance(text) > box.width()) continue;
    const MapColours& colours = game_.palette().map;
    p.setPen(ToQColor(l.emphasised ? colours.frame : colours.label));
    p.drawText(box, Qt::AlignCenter, text);
  }
}

void MapView::paintEvent(QPaintEvent* event) {
  const Shown now = WhatItShows();
  if (!pictured_ || *pictured_ != now) {
    picture_ = Picture();
    pictured_ = now;
    ++redraws_;
  }
  QPainter p(this);
  p.drawImage(event->rect(), picture_,
              QRectF(event->rect().topLeft() * devicePixelRatioF(), event->rect().size() * devicePixelRatioF()));
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Changed();
}

void MapView::wheelEvent(QWheelEvent* event) {
  wheelRest_ += event->angleDelta().y();
  const int steps = wheelRest_ / WheelStep;
  wheelRest_ -= steps * WheelStep;
  if (steps != 0) Zoom(steps);
  event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const qreal dpr = devicePixelRatioF();
  const Point at{static_cast<int32_t>(event->position().x() * dpr), static_cast<int32_t>(event->position().y() * dpr)};
  if (const auto cell = MapCellAt(Layout(), at)) game_.ToggleMark(*cell);
}

}  // namespace orvane
