// The view box: shows the canvas's off-screen image; overlays (wait notice, clear panel) are its children.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace orvane {

class ViewWidget : public QWidget {
 public:
  explicit ViewWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }
  // The canvas's own image, shown by reference: a kept copy would make the canvas copy the whole
  // picture before it draws the next frame.
  void Show(const QImage& image) {
    image_ = &image;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (image_) p.drawImage(0, 0, *image_);
  }

 private:
  const QImage* image_ = nullptr;
};

}  // namespace orvane
