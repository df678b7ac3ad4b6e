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
  void Show(const QImage& image) {
    image_ = image;
    update();
  }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

}  // namespace orvane
