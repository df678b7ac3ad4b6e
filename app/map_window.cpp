#include "app/map_window.h"

#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "app/window_placement.h"
#include "flow/game.h"
#include "flow/player_words.h"
#include "view/map_picture.h"

namespace orvane {
namespace {

const char* const Legend =
    "白: 立ったマス　灰: 見えた通路　青: 見えた壁　暗: まだ見ていない\n"
    "橙: ゴール（塔では階段）　黄: 現在地\n"
    "向き: ▶ 矢印は断面の中の向き、● +z　○ −z　◆ +w　◇ −w";

// Label bands in device pixels: room for "z=12" beside the rows and one line of text above.
MapMargins MarginsFor(Dimension d, const QFontMetrics& fm, qreal dpr) {
  const auto px = [dpr](int logical) { return static_cast<int>(std::ceil(logical * dpr)); };
  MapMargins m{px(fm.height() + 4), 0};
  if (d == Dimension::Two) m.left = px(fm.horizontalAdvance("y ↓") + 8);
  if (d == Dimension::Four) m.left = px(fm.horizontalAdvance("z↓ w→") + 8);
  return m;
}

// Big enough for cells of a few pixels: 13 x 13 cells in 2-D, 13 slices in a row in 3-D, 13 x 13
// slices in 4-D. The screen's room bounds it when the window is placed.
QSize FirstSize(Dimension d) {
  switch (d) {
    case Dimension::Two: return {440, 480};
    case Dimension::Three: return {1000, 180};
    case Dimension::Four: break;
  }
  return {840, 880};
}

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

MapView::MapView(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(160, 120);
  setToolTip(QString::fromUtf8(Legend));
}

QImage MapView::Picture() const {
  const qreal dpr = devicePixelRatioF();
  const Dimension d = game_.world().dimension;
  const MapMargins margins = MarginsFor(d, fontMetrics(), dpr);
  const MapLayout layout = LayOutMap(d, static_cast<int>(std::lround(width() * dpr)),
                                     static_cast<int>(std::lround(height() * dpr)), margins);
  QImage image = ToQImage(DrawMap(game_.world(), game_.exploration(), layout));
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setPen(QColor(0xB8, 0xB8, 0xB8));
  p.setFont(font());
  for (const MapLabel& l : MapLabels(layout, margins)) {
    const QString text = QString::fromStdString(l.text);
    const QRectF box(l.x / dpr, l.y / dpr, l.width / dpr, l.height / dpr);
    if (fontMetrics().horizontalAdvance(text) <= box.width())  // too small a window: no crowding
      p.drawText(box, Qt::AlignCenter, text);
  }
  return image;
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture());
}

MapWindow::MapWindow(const Game& game, QWidget* owner) : QWidget(owner, Qt::Window), game_(game) {
  setWindowTitle("地図");
  view_ = new MapView(game, this);
  status_ = new QLabel(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);
  Refresh();
}

void MapWindow::Refresh() {
  status_->setText(QString::fromStdString(RouteText(game_.exploration())));
  view_->update();
}

void MapWindow::Present(const QWidget& beside) {
  if (!placed_) {
    placed_ = true;
    resize(FirstSize(game_.world().dimension));
    const QRect frame = beside.frameGeometry();
    move(frame.right() + 8, frame.top());
    FitOnScreen(this);
  }
  Refresh();
  show();
  raise();
}

}  // namespace orvane
