#include "platform/qt/qt_canvas.h"

#include <QPen>
#include <QPoint>
#include <QRegion>
#include <algorithm>
#include <cstring>

namespace orvane {
namespace {

constexpr QRgb Black = 0xFF000000;

QRgb ToQRgb(Rgb c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

QtCanvas::QtCanvas(int width, int height) : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(Black);
}

QtCanvas::~QtCanvas() { EndPainting(); }

void QtCanvas::FlushBand() const {
  if (!band_.open) return;
  band_.open = false;
  const int32_t top = std::max(band_.top, 0), bottom = std::min(band_.bottom, image_.height());
  if (top >= bottom) return;
  for (const Span& s : band_.spans) FillSpan(s.left, top, s.right, top + 1, s.colour);
  const int32_t left = std::clamp(band_.spans.front().left, 0, image_.width());
  const int32_t right = std::clamp(band_.right, 0, image_.width());
  if (left >= right) return;
  const qsizetype stride = image_.bytesPerLine();
  uchar* first = image_.bits() + top * stride + left * sizeof(QRgb);
  const size_t bytes = static_cast<size_t>(right - left) * sizeof(QRgb);
  for (int32_t y = top + 1; y < bottom; ++y) std::memcpy(first + (y - top) * stride, first, bytes);
}

void QtCanvas::EndPainting() const {
  if (painter_) {
    painter_->end();
    painter_.reset();
    image_.setDevicePixelRatio(devicePixelRatio_);
  }
}

QPainter& QtCanvas::Painter() {
  if (!painter_) {
    // A painter on a scaled image would scale every point; the renderers count device pixels.
    image_.setDevicePixelRatio(1.0);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    toolsStale_ = true;
  }
  return *painter_;
}

void QtCanvas::Clear() {
  band_.open = false;  // about to be covered anyway
  blocksKept_ = false;
  EndPainting();
  image_.fill(Black);
}

void QtCanvas::SetFillColor(Rgb c) {
  const QRgb q = ToQRgb(c);
  toolsStale_ |= q != fill_;
  fill_ = q;
}

void QtCanvas::SetOutlineColor(Rgb c) {
  const QRgb q = ToQRgb(c);
  toolsStale_ |= q != outline_;
  outline_ = q;
}

void QtCanvas::Polygon(const std::array<Point, 4>& pts) {
  WriteBlocks();
  FlushBand();
  QPainter& p = Painter();
  if (toolsStale_) {
    QPen pen{QColor::fromRgb(outline_)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(QColor::fromRgb(fill_));
    toolsStale_ = false;
  }
  const QPoint q[4] = {{pts[0].x, pts[0].y}, {pts[1].x, pts[1].y}, {pts[2].x, pts[2].y}, {pts[3].x, pts[3].y}};
  p.drawPolygon(q, 4);
}

// Plain scanline writes: a block frame is 1521 of these, and nothing about them needs a painter.
// One bits() call per rectangle: every scanLine() call would check for sharing again.
void QtCanvas::FillSpan(int32_t left, int32_t top, int32_t right, int32_t bottom, QRgb colour) const {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width());
  bottom = std::min(bottom, image_.height());
  if (left >= right || top >= bottom) return;
  const qsizetype stride = image_.bytesPerLine();
  uchar* row = image_.bits() + top * stride;
  for (int32_t y = top; y < bottom; ++y, row += stride) {
    auto* line = reinterpret_cast<QRgb*>(row);
    std::fill(line + left, line + right, colour);
  }
}

void QtCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (left >= right || top >= bottom) return;
  if (fill_ == outline_) {
    if (band_.open && top == band_.top && bottom == band_.bottom && left == band_.right) {
      band_.spans.push_back({left, right, fill_});
      band_.right = right;
      return;
    }
    Settle();
    band_.open = true;
    band_.top = top;
    band_.bottom = bottom;
    band_.right = right;
    band_.spans.assign(1, {left, right, fill_});
    return;
  }
  Settle();
  FillSpan(left, top, right, bottom, outline_);
  FillSpan(left + 1, top + 1, right - 1, bottom - 1, fill_);
}

void QtCanvas::Refresh() {
  FlushBand();
  EndPainting();
  if (shower_) shower_(*this);
}

void QtCanvas::Blocks(const BlockGrid& grid) {
  if (grid.blockWidth <= 0 || grid.blockHeight <= 0 || grid.columns <= 0 || grid.rows <= 0) return;
  const QRect area(grid.left, grid.top, grid.columns * grid.blockWidth, grid.rows * grid.blockHeight);
  if (area != blocksArea_) WriteBlocks();  // a grid elsewhere is not covered by this one
  FlushBand();
  EndPainting();
  if (blocks_.width() != grid.columns || blocks_.height() != grid.rows)
    blocks_ = QImage(grid.columns, grid.rows, QImage::Format_RGB32);
  for (int r = 0; r < grid.rows; ++r) {
    auto* line = reinterpret_cast<QRgb*>(blocks_.scanLine(r));
    for (int c = 0; c < grid.columns; ++c) line[c] = ToQRgb(grid.colours[r * grid.columns + c]);
  }
  blocksArea_ = area;
  blocksKept_ = true;
  fill_ = outline_ = ToQRgb(grid.colours[grid.rows * grid.columns - 1]);
  toolsStale_ = true;
}

// One pixel row a block row, then copies of it down the block.
void QtCanvas::WriteBlocks() const {
  if (!blocksKept_) return;
  blocksKept_ = false;
  const int32_t blockWidth = blocksArea_.width() / blocks_.width();
  const int32_t blockHeight = blocksArea_.height() / blocks_.height();
  const int32_t left = std::clamp(blocksArea_.left(), 0, image_.width());
  const int32_t right = std::clamp(blocksArea_.left() + blocksArea_.width(), 0, image_.width());
  if (left >= right) return;
  const qsizetype stride = image_.bytesPerLine();
  const size_t bytes = static_cast<size_t>(right - left) * sizeof(QRgb);
  for (int r = 0; r < blocks_.height(); ++r) {
    const int32_t top = std::max(blocksArea_.top() + r * blockHeight, 0);
    const int32_t bottom = std::min(blocksArea_.top() + (r + 1) * blockHeight, image_.height());
    if (top >= bottom) continue;
    const auto* colours = reinterpret_cast<const QRgb*>(blocks_.constScanLine(r));
    for (int c = 0; c < blocks_.width(); ++c) {
      const int32_t x = blocksArea_.left() + c * blockWidth;
      FillSpan(x, top, x + blockWidth, top + 1, colours[c]);
    }
    uchar* first = image_.bits() + top * stride + left * sizeof(QRgb);
    for (int32_t y = top + 1; y < bottom; ++y) std::memcpy(first + (y - top) * stride, first, bytes);
  }
}

// A kept grid is written out first: scaling it up in the painter goes pixel by pixel and costs
// ten plain fills at 780 x 780, writing it costs about one.
void QtCanvas::Paint(QPainter& p, const QRect& area) const {
  Settle();
  for (const QRect& r : QRegion(area).subtracted(image_.rect())) p.fillRect(r, Qt::black);
  p.drawImage(0, 0, image_);
}

float QtCanvas::ScaleWidth() const { return static_cast<float>(image_.width()); }
float QtCanvas::ScaleHeight() const { return static_cast<float>(image_.height()); }

void QtCanvas::Resize(int width, int height, qreal devicePixelRatio) {
  Settle();
  devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage next(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  next.fill(Black);
  const int w = std::min(next.width(), image_.width()), h = std::min(next.height(), image_.height());
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w, reinterpret_cast<QRgb*>(next.scanLine(y)));
  image_ = std::move(next);
  image_.setDevicePixelRatio(devicePixelRatio_);
}

const QImage& QtCanvas::Image() const {
  Settle();
  return image_;
}

}  // namespace orvane
