// The view's drawing layer: a persistent off-screen QImage that the renderers paint into and
// that is handed to the window on refresh.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace orvane {

class QtCanvas : public Canvas {
 public:
  // Called on every refresh with the finished picture. Draw it and let it go: a kept copy
  // makes the next drawing copy the whole image first.
  using Shower = std::function<void(const QImage&)>;

  explicit QtCanvas(int width = 390, int height = 390);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  void Clear() override;
  void SetFillColor(Rgb c) override;
  void SetOutlineColor(Rgb c) override;
  // Aliased fill with a 1-pixel outline along the closed edge path, over the vertex pixels.
  void Polygon(const std::array<Point, 4>& pts) override;
  // Pixels left..right-1 x top..bottom-1: the outline is their border ring, the fill inside.
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void Refresh() override;
  float ScaleWidth() const override;
  float ScaleHeight() const override;

  // The view box changed size: the picture keeps its top-left part, new area is black.
  void Resize(int width, int height);
  void SetShower(Shower shower) { shower_ = std::move(shower); }
  // The picture as drawn so far.
  const QImage& Image() const;

 private:
  QPainter& Painter();
  void EndPainting() const;
  void FillSpan(int32_t left, int32_t top, int32_t right, int32_t bottom, QRgb colour) const;
  void FlushBand() const;
  void Settle() const {
    FlushBand();
    EndPainting();
  }

  // Solid rectangles that continue each other to the right on the same rows are kept back and
  // written together: one pixel row of the band, then copies of it. A block frame is 39 such
  // bands, and this writes them at the speed of a plain fill.
  struct Span {
    int32_t left, right;
    QRgb colour;
  };
  struct Band {
    bool open = false;
    int32_t top = 0, bottom = 0, right = 0;
    std::vector<Span> spans;
  };

  mutable QImage image_;
  mutable std::unique_ptr<QPainter> painter_;  // open only while polygons are being drawn
  mutable Band band_;
  QRgb fill_ = 0xFF000000, outline_ = 0xFF000000;
  bool toolsStale_ = true;  // pen and brush not yet set to fill_/outline_
  Shower shower_;
};

}  // namespace orvane
