#include "app/map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "flow/game.h"

namespace orvane {
namespace {

constexpr int WheelStep = 120;   // one notch of an ordinary mouse wheel
constexpr int LabelPadding = 4;  // around a label's text, in logical pixels
constexpr QRgb LabelColour = qRgb(0xB8, 0xB8, 0xB8);
constexpr QRgb PlateColour = qRgb(0x10, 0x10, 0x10);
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
  update();
}

void MapView::Zoom(int steps) {
  zoom_ = std::clamp(zoom_ + steps, MinMapZoom, MaxMapZoom);
  update();
}

void MapView::ResetZoom() {
  zoom_ = 0;
  update();
}

// Label bands in device pixels: one line of text above the slices, and room for "z↓ w→" or
// "y ↓" beside the rows of the overview.
MapMargins MapView::Margins() const {
  const qreal dpr = devicePixelRatioF();
  const auto px = [dpr](int logical) { return static_cast<int>(std::ceil(logical * dpr)); };
  const QFontMetrics& fm = fontMetrics();
  MapMargins m{px(fm.height() + LabelPadding), 0};
  const Dimension d = game_.world().dimension;
  if (overview_ && d == Dimension::Two) m.left = px(fm.horizontalAdvance("y ↓") + 2 * LabelPadding);
  if (overview_ && d == Dimension::Four) m.left = px(fm.horizontalAdvance("z↓ w→") + 2 * LabelPadding);
  return m;
}

MapLayout MapView::Layout() const {
  const qreal dpr = devicePixelRatioF();
  const int w = static_cast<int>(std::lround(width() * dpr)), h = static_cast<int>(std::lround(height() * dpr));
  const World& world = game_.world();
  if (overview_) return LayOutOverview(world.dimension, w, h, Margins(), zoom_, world.position);
  return LayOutLocalMap(world, w, h, Margins(), zoom_);
}

QImage MapView::Picture() const {
  const MapLayout layout = Layout();
  QImage image = ToQImage(DrawMap(game_.world(), game_.exploration(), layout));
  image.setDevicePixelRatio(devicePixelRatioF());
  DrawLabels(image, layout);
  return image;
}

// Labels where they fit, so a small window is not crowded; the facing's axis always, on a plate.
void MapView::DrawLabels(QImage& image, const MapLayout& layout) const {
  const qreal dpr = devicePixelRatioF();
  QPainter p(&image);
  p.setFont(font());
  const QFontMetrics& fm = fontMetrics();
  for (const MapLabel& l : MapLabels(layout, game_.world())) {
    const QString text = QString::fromStdString(l.text);
    if (l.emphasised) {
      const QSize size(fm.horizontalAdvance(text) + 2 * LabelPadding, fm.height());
      const QRectF plate(QPointF(l.x / dpr, (l.y + l.height / 2.0) / dpr - size.height() / 2.0), size);
      p.fillRect(plate, QColor(PlateColour));
      p.setPen(ToQColor(map_colours::Player));
      p.drawText(plate, Qt::AlignCenter, text);
      continue;
    }
    const QRectF box(l.x / dpr, l.y / dpr, l.width / dpr, l.height / dpr);
    if (fm.horizontalAdvance(text) > box.width()) continue;
    p.setPen(QColor(LabelColour));
    p.drawText(box, Qt::AlignCenter, text);
  }
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture());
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
