#include "platform/qt/qt_canvas.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPen>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/block_changes.h"

namespace orvane {
namespace {

constexpr QRgb Black = 0xFF000000;
constexpr int PixelBytes = sizeof(QRgb);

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
    penColour_.reset();
    brushColour_.reset();
  }
  return *painter_;
}

void QtCanvas::Clear() {
  DrawnBesideGrid();
  band_.open = false;  // about to be covered anyway
  blocksKept_ = false;
  EndPainting();
  image_.fill(Black);
}

void QtCanvas::SetFillColor(Rgb c) { fill_ = ToQRgb(c); }

void QtCanvas::SetOutlineColor(Rgb c) { outline_ = ToQRgb(c); }

void QtCanvas::Polygon(const std::array<Point, 4>& pts) {
  DrawnBesideGrid();
  WriteBlocks();
  FlushBand();
  QPainter& p = Painter();
  // Pen and brush change only when a polygon needs other colours than the last one drawn: colours
  // set for open cells, which draw nothing, cost nothing.
  if (penColour_ != outline_) {
    QPen pen{QColor::fromRgb(outline_)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    penColour_ = outline_;
  }
  if (brushColour_ != fill_) {
    p.setBrush(QColor::fromRgb(fill_));
    brushColour_ = fill_;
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
  DrawnBesideGrid();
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
  const std::optional<QRegion> changed = ChangeSinceLastRefresh();
  shownColours_ = gridColours_;
  shownArea_ = blocksArea_;
  shownGridOnTop_ = gridOnTop_;
  drawnBesideGrid_ = false;
  if (shower_) shower_(*this, changed);
}

std::optional<QRegion> QtCanvas::ChangeSinceLastRefresh() const {
  if (!gridOnTop_ || !shownGridOnTop_ || drawnBesideGrid_ || blocksArea_ != shownArea_ ||
      gridColours_.size() != shownColours_.size())
    return std::nullopt;
  const int columns = blocks_.width(), rows = blocks_.height();
  const int32_t blockWidth = blocksArea_.width() / columns, blockHeight = blocksArea_.height() / rows;
  QRegion changed;
  for (const BlockRect& r : ChangedBlocks(shownColours_.data(), gridColours_.data(), columns, rows))
    changed += QRect(blocksArea_.left() + r.column * blockWidth, blocksArea_.top() + r.row * blockHeight,
                     r.columns * blockWidth, r.rows * blockHeight) &
               image_.rect();
  return changed;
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
  gridColours_.assign(grid.colours, grid.colours + static_cast<size_t>(grid.columns) * grid.rows);
  blocksArea_ = area;
  blocksKept_ = true;
  gridOnTop_ = true;
  fill_ = outline_ = ToQRgb(grid.colours[grid.rows * grid.columns - 1]);
}

// The kept grid into the image, as the window is given it when it paints one.
void QtCanvas::WriteBlocks() const {
  if (!blocksKept_) return;
  blocksKept_ = false;
  const WindowPixels image{image_.bits(), image_.bytesPerLine(), QPoint(0, 0), QRegion(image_.rect())};
  WriteKeptGrid(image, blocksArea_ & image_.rect());
}

void QtCanvas::Paint(QPainter& p, const QRect& area) const {
  Settle();
  const QRect shown(QPoint(0, 0), image_.deviceIndependentSize().toSize());  // in the painter's units
  for (const QRect& r : QRegion(area).subtracted(shown)) p.fillRect(r, Qt::black);
  p.drawImage(0, 0, image_);
}

// A kept grid goes straight into the window's pixels: each block row's first pixel row made once
// and copied down the row, the whole at about the cost of one plain fill of the view. Written into
// the image first and the image then copied, it cost two.
void QtCanvas::PaintWidget(QPainter& p, const QWidget& widget) const {
  const std::optional<WindowPixels> target = blocksKept_ ? WindowPixelsOf(p, widget) : std::nullopt;
  if (!target) return Paint(p, widget.rect());
  const QRect picture = image_.rect();
  const QRect grid = blocksArea_ & picture;
  WriteKeptGrid(*target, grid);
  // Beside the grid the picture's own pixels, beyond the picture black, as Paint shows them.
  for (const QRect& r : QRegion(picture).subtracted(grid).translated(target->origin) & target->clip)
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const uchar* from = image_.constScanLine(y - target->origin.y()) + (r.left() - target->origin.x()) * PixelBytes;
      std::memcpy(target->Pixel(r.left(), y), from, static_cast<size_t>(r.width()) * PixelBytes);
    }
  const QRegion beyond = QRegion(QRect(QPoint(0, 0), widget.size() * devicePixelRatio_)).subtracted(picture);
  for (const QRect& r : beyond.translated(target->origin) & target->clip)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(target->Pixel(r.left(), y)), r.width(), Black);
}

// Where the painter of a widget's paint event draws straight into its window's backing store, an
// image of whole 32-bit pixels at the picture's scale: that image, where the widget's top left
// lies in it, and the part the painter may paint (the rest belongs to widgets drawn over it).
std::optional<QtCanvas::WindowPixels> QtCanvas::WindowPixelsOf(QPainter& p, const QWidget& widget) const {
  QPaintEngine* engine = p.paintEngine();
  QBackingStore* store = widget.window()->backingStore();
  if (engine == nullptr || store == nullptr || p.device() != &widget || engine->paintDevice() != store->paintDevice() ||
      engine->paintDevice()->devType() != QInternal::Image || p.hasClipping() || !p.worldTransform().isIdentity())
    return std::nullopt;
  auto* image = static_cast<QImage*>(engine->paintDevice());
  const bool wholePixels = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
                           image->format() == QImage::Format_ARGB32_Premultiplied;
  const QPointF origin = QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * devicePixelRatio_;
  if (!wholePixels || !image->isDetached() || image->devicePixelRatio() != devicePixelRatio_ ||
      origin != origin.toPoint())
    return std::nullopt;
  const QRect widgetPixels(origin.toPoint(), widget.size() * devicePixelRatio_);
  QRegion clip = engine->systemClip().isEmpty() ? QRegion(widgetPixels) : engine->systemClip();
  if (!widgetPixels.contains(clip.boundingRect())) return std::nullopt;  // not where we think it draws
  // Not shared, so bits() makes no copy: the painter draws into these very pixels.
  return WindowPixels{image->bits(), image->bytesPerLine(), origin.toPoint(), clip & image->rect()};
}

void QtCanvas::WriteKeptGrid(const WindowPixels& target, const QRect& grid) const {
  const QRegion visible = target.clip & grid.translated(target.origin);
  if (visible.isEmpty()) return;
  const int32_t blockWidth = blocksArea_.width() / blocks_.width();
  const int32_t blockHeight = blocksArea_.height() / blocks_.height();
  std::vector<QRgb> line(static_cast<size_t>(blocksArea_.width()));
  for (int r = 0; r < blocks_.height(); ++r) {
    const QRect band = QRect(blocksArea_.left(), blocksArea_.top() + r * blockHeight, blocksArea_.width(), blockHeight)
                           .translated(target.origin);
    const QRegion rows = visible & band;
    if (rows.isEmpty()) continue;
    const auto* colours = reinterpret_cast<const QRgb*>(blocks_.constScanLine(r));
    for (int c = 0; c < blocks_.width(); ++c) std::fill_n(line.begin() + c * blockWidth, blockWidth, colours[c]);
    // A region's rectangles come in bands of equal height, left to right: each pixel row of a band
    // is written across before the next, as the memory lies.
    const QRect* part = rows.begin();
    while (part != rows.end()) {
      const QRect* bandEnd = part;
      while (bandEnd != rows.end() && bandEnd->top() == part->top()) ++bandEnd;
      for (int y = part->top(); y <= part->bottom(); ++y)
        for (const QRect* p = part; p != bandEnd; ++p)
          std::memcpy(target.Pixel(p->left(), y), line.data() + (p->left() - band.left()),
                      static_cast<size_t>(p->width()) * PixelBytes);
      part = bandEnd;
    }
  }
}

float QtCanvas::ScaleWidth() const { return static_cast<float>(image_.width()); }
float QtCanvas::ScaleHeight() const { return static_cast<float>(image_.height()); }

void QtCanvas::Resize(int width, int height, qreal devicePixelRatio) {
  Settle();
  DrawnBesideGrid();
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
