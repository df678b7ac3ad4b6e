// The view box: shows the canvas's off-screen image; overlays (wait notice, clear panel) are its children.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qt/qt_canvas.h"

namespace orvane {

class ViewWidget : public QWidget {
 public:
  explicit ViewWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }
  // The canvas is shown by reference: its picture is painted straight from it, with no copy.
  void Show(const QtCanvas& canvas) {
    canvas_ = &canvas;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    if (canvas_) canvas_->PaintWidget(p, *this);
    else p.fillRect(event->rect(), Qt::black);
  }

 private:
  const QtCanvas* canvas_ = nullptr;
};

}  // namespace orvane
