// The view's drawing layer: a persistent off-screen QImage that the renderers paint into and
// that the window paints on refresh. A block grid is kept as one pixel a block until it is
// painted or read, so a frame replaced before it is shown costs no pixel writes, and the window
// paints a kept grid straight from its block colours, without writing the image first. A refresh
// tells which part of the picture changed: after a grid drawn over the grid before, only its
// changed blocks, which is all the window needs to paint and send to the screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/canvas.h"

class QWidget;

namespace orvane {

class QtCanvas : public Canvas {
 public:
  // Called on every refresh: the picture is ready to be painted (see Paint). `changed` is the part
  // of the picture (in its pixels) that differs from the picture of the refresh before, or none
  // when all of it may have changed.
  using Shower = std::function<void(const QtCanvas&, const std::optional<QRegion>& changed)>;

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
  // Kept as a small image of the block colours until something else is drawn or the image is read.
  void Blocks(const BlockGrid& grid) override;
  void Refresh() override;
  float ScaleWidth() const override;
  float ScaleHeight() const override;

  // The view box changed size: the picture keeps its top-left part, new area is black. The size is
  // in device pixels; devicePixelRatio tells the window how many of them make one of its own, so
  // the finished picture is shown at the window's size and full sharpness.
  void Resize(int width, int height, qreal devicePixelRatio = 1.0);
  void SetShower(Shower shower) { shower_ = std::move(shower); }
  qreal DevicePixelRatio() const { return devicePixelRatio_; }
  // The picture as drawn so far.
  const QImage& Image() const;
  // Paints the picture at the painter's origin, black only in the rest of `area`.
  void Paint(QPainter& p, const QRect& area) const;
  // The same as Paint(p, widget.rect()) from the widget's paint event. A kept grid goes straight
  // into the window's backing store where the painter draws there one pixel on one, within the
  // painter's clip: no image written first, no copy of it.
  void PaintWidget(QPainter& p, const QWidget& widget) const;
  // The picture is a block grid not yet written into the image.
  bool GridKept() const { return blocksKept_; }

 private:
  QPainter& Painter();
  void EndPainting() const;
  void FillSpan(int32_t left, int32_t top, int32_t right, int32_t bottom, QRgb colour) const;
  void FlushBand() const;
  void Settle() const {
    WriteBlocks();
    FlushBand();
    EndPainting();
  }
  void WriteBlocks() const;  // a kept block grid into the image
  // 32-bit pixels to write a kept grid into: the window's backing store (where the widget's top
  // left lies in it, and what the painter may paint) or the image itself.
  struct WindowPixels {
    uchar* bits;
    qsizetype stride;
    QPoint origin;
    QRegion clip;
    uchar* Pixel(int x, int y) const { return bits + y * stride + x * static_cast<qsizetype>(sizeof(QRgb)); }
  };
  std::optional<WindowPixels> WindowPixelsOf(QPainter& p, const QWidget& widget) const;
  // The kept grid's part inside `grid` (picture pixels) into `target`: each block row's pixel row
  // made once and copied down the row.
  void WriteKeptGrid(const WindowPixels& target, const QRect& grid) const;
  // What changed since the last refresh: the changed blocks when only a grid was drawn over the
  // grid of the refresh before, in the same place; else everything.
  std::optional<QRegion> ChangeSinceLastRefresh() const;
  void DrawnBesideGrid() {
    gridOnTop_ = false;
    drawnBesideGrid_ = true;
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
  QImage blocks_;                                // one pixel a block of the last grid drawn
  QRect blocksArea_;                             // where that grid lies in the image, before clipping
  std::vector<Rgb> gridColours_, shownColours_;  // of that grid, and of the grid refreshed before
  QRect shownArea_;                              // where the grid refreshed before lay
  bool gridOnTop_ = false;                       // the last thing drawn is a grid
  bool shownGridOnTop_ = false;                  // so it was at the refresh before
  bool drawnBesideGrid_ = true;                  // something else was drawn since the refresh before
  mutable bool blocksKept_ = false;              // the grid is not yet written into image_
  mutable std::unique_ptr<QPainter> painter_;    // open only while polygons are being drawn
  mutable Band band_;
  QRgb fill_ = 0xFF000000, outline_ = 0xFF000000;
  std::optional<QRgb> penColour_, brushColour_;  // what the open painter draws with
  Shower shower_;
  qreal devicePixelRatio_ = 1.0;
};

}  // namespace orvane
