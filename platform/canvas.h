// Drawing port of the view: what the two renderers need, nothing more.
#pragma once

#include <array>
#include <cstdint>

namespace orvane {

struct Point {
  int32_t x, y;
  bool operator==(const Point&) const = default;
};

// A colour is red + 256*green + 65536*blue, each channel 0..255.
using Rgb = uint32_t;
constexpr Rgb MakeRgb(int r, int g, int b) {
  auto clamp = [](int c) { return c < 0 ? 0 : (c > 255 ? 255 : c); };
  return static_cast<Rgb>(clamp(r) + 256 * clamp(g) + 65536 * clamp(b));
}
constexpr int RedOf(Rgb c) { return c & 0xFF; }
constexpr int GreenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Rgb c) { return (c >> 16) & 0xFF; }

// Equal blocks laid edge to edge, each one colour with no border: `colours` row by row,
// `columns` to a row; block (c, r) covers left + c * blockWidth .. + blockWidth - 1 across and
// top + r * blockHeight .. + blockHeight - 1 down.
struct BlockGrid {
  int32_t left = 0, top = 0, blockWidth = 0, blockHeight = 0;
  int columns = 0, rows = 0;
  const Rgb* colours = nullptr;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Clear() = 0;  // whole image black
  virtual void SetFillColor(Rgb c) = 0;
  virtual void SetOutlineColor(Rgb c) = 0;
  // Filled quadrilateral with a 1-pixel outline, no antialiasing.
  virtual void Polygon(const std::array<Point, 4>& pts) = 0;
  // Filled, outlined rectangle covering left..right-1 x top..bottom-1.
  virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // The same pixels as one Rectangle a block in its colour (fill and outline), row by row,
  // leaving that last colour set. A canvas may keep the grid as one pixel a block.
  virtual void Blocks(const BlockGrid& g) {
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.columns; ++c) {
        const Rgb colour = g.colours[r * g.columns + c];
        const int32_t left = g.left + c * g.blockWidth, top = g.top + r * g.blockHeight;
        SetFillColor(colour);
        SetOutlineColor(colour);
        Rectangle(left, top, left + g.blockWidth, top + g.blockHeight);
      }
  }
  virtual void Refresh() = 0;            // show the off-screen image
  virtual float ScaleWidth() const = 0;  // inner size in pixels
  virtual float ScaleHeight() const = 0;
};

}  // namespace orvane
