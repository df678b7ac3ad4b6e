// The view box: shows the canvas's off-screen image; overlays (wait notice, clear panel) are its children.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "platform/qt/qt_canvas.h"

namespace orvane {

class ViewWidget : public QWidget {
 public:
  explicit ViewWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }
  // The canvas is shown by reference: its picture is painted straight from it, with no copy.
  // Only what changed is painted again (and sent to the screen); the region asked for, in the
  // widget's own units, is returned.
  QRegion Show(const QtCanvas& canvas, const std::optional<QRegion>& changed) {
    const bool first = canvas_ != &canvas;
    canvas_ = &canvas;
    const QRegion region = changed && !first ? InWidgetUnits(*changed, canvas.DevicePixelRatio()) : QRegion(rect());
    painting_ = painting_ || !region.isEmpty();  // nothing changed: no paint comes
    update(region);
    return region;
  }
  // Whether a picture shown waits for its paint.
  bool Painting() const { return painting_; }
  // Called after each paint, when the picture is on its way to the screen.
  void AfterPaint(std::function<void()> then) { afterPaint_ = std::move(then); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    if (canvas_) canvas_->PaintWidget(p, *this);
    else p.fillRect(event->rect(), Qt::black);
    painting_ = false;
    if (afterPaint_) afterPaint_();
  }

 private:
  // Picture pixels to the widget's units, rounded outwards on a scaled screen.
  static QRegion InWidgetUnits(const QRegion& pixels, qreal ratio) {
    if (ratio == 1.0) return pixels;
    QRegion out;
    for (const QRect& r : pixels) out += QRectF(r.topLeft() / ratio, r.size() / ratio).toAlignedRect();
    return out;
  }

  const QtCanvas* canvas_ = nullptr;
  bool painting_ = false;
  std::function<void()> afterPaint_;
};

}  // namespace orvane
