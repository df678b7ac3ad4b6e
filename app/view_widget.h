// The view box: shows the canvas's off-screen image; overlays (wait notice, clear panel) are its children.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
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
  void Show(const QtCanvas& canvas) {
    canvas_ = &canvas;
    painting_ = true;
    update();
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
  const QtCanvas* canvas_ = nullptr;
  bool painting_ = false;
  std::function<void()> afterPaint_;
};

}  // namespace orvane
