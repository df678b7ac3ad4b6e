/*
 * Draws the map's key: each entry pairs a sample cell, drawn by the same functions that draw the
 * map and in the game's map colours, with a translated caption. SampleImage renders one sample
 * into a MapImage and copies it into a QImage. Arrange places the entries left to right and wraps
 * them onto new rows. heightForWidth, minimumSizeHint and paintEvent all use that one arrangement,
 * so the height the layout grants matches what is painted.
 */
#include "app/map_legend.h"

#include <QPainter>

#include "flow/game.h"
#include "view/map_picture.h"

namespace orvane {
namespace {

// Gaps between a sample and its caption, between entries on a row, and between rows.
constexpr int SampleGap = 4, EntryGap = 12, RowGap = 3;  // logical pixels
// Sample codes that SampleImage tests for before treating any other value as a MapCellLook.
constexpr int PlayerSample = -1, MarkSample = -2;        // samples that are no cell look

// side is in device pixels; the square is filled with the background first, then one cell is drawn
// filling it.
QImage SampleImage(int sample, int side, const MapColours& colours) {
  MapImage img{side, side, std::vector<Rgb>(static_cast<size_t>(side) * side, colours.background)};
  if (sample == PlayerSample) DrawPlayerCell(img, 0, 0, side, FacingMark::Right, colours);
  else if (sample == MarkSample) DrawMarkedCell(img, 0, 0, side, colours);
  else DrawCellLook(img, 0, 0, side, static_cast<MapCellLook>(sample), colours);
  QImage out(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Rgb c = img.At(x, y);
      out.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return out;
}

}  // namespace

MapLegend::MapLegend(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFocusPolicy(Qt::NoFocus);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Height-for-width lets the layout ask for more rows when the window narrows.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void MapLegend::ShowMarkKey(const QString& key) {
  markKey_ = key;
  // A new key changes the mark caption's width, which can change how many rows the entries wrap
  // onto.
  updateGeometry();
  update();
}

QList<MapLegend::Entry> MapLegend::Entries() const {
  // In Tower mode the stairs take the goal's place in the key.
  const bool tower = game_.world().mode == Mode::Tower;
  return {{static_cast<int>(MapCellLook::Unknown), tr("未知")},
          {static_cast<int>(MapCellLook::SeenOpen), tr("見えた通路")},
          {static_cast<int>(MapCellLook::Visited), tr("通った")},
          {static_cast<int>(MapCellLook::Wall), tr("壁")},
          {static_cast<int>(tower ? MapCellLook::Stairs : MapCellLook::Goal), tower ? tr("階段") : tr("ゴール")},
          {PlayerSample, tr("現在地")},
          {MarkSample, tr("印 (%1)").arg(markKey_)}};
}

int MapLegend::EntryWidth(const Entry& e) const {
  // A square sample as tall as a line of text, the gap, then the caption.
  return fontMetrics().height() + SampleGap + fontMetrics().horizontalAdvance(e.caption);
}

// For example, at width 100 with entries 40 wide: the first goes at x 0, the second at 52 (52+40 ≤
// 100), and the third wraps to x 0 on the next row. The x > 0 test keeps an entry wider than the
// widget alone on its row.
QList<QPoint> MapLegend::Arrange(int width, int* height) const {
  QList<QPoint> at;
  const int line = fontMetrics().height();
  int x = 0, y = 0;
  for (const Entry& e : Entries()) {
    const int w = EntryWidth(e);
    if (x > 0 && x + w > width) x = 0, y += line + RowGap;
    at << QPoint(x, y);
    x += w + EntryGap;
  }
  *height = y + line;
  return at;
}

int MapLegend::heightForWidth(int width) const {
  int height = 0;
  Arrange(width, &height);
  return height;
}

QSize MapLegend::sizeHint() const {
  int width = 0;
  // Every entry on one row, counting a trailing gap.
  for (const Entry& e : Entries()) width += EntryWidth(e) + EntryGap;
  return {width, fontMetrics().height()};
}

// Before the widget has a width, the one-row width from sizeHint is used, which gives one line's
// height.
QSize MapLegend::minimumSizeHint() const { return {0, heightForWidth(width() > 0 ? width() : sizeHint().width())}; }

void MapLegend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int side = fontMetrics().height();
  const qreal dpr = devicePixelRatioF();
  const QList<Entry> entries = Entries();
  int height = 0;
  const QList<QPoint> at = Arrange(width(), &height);
  p.setPen(palette().color(QPalette::WindowText));
  for (int i = 0; i < entries.size(); ++i) {
    // Drawn at side × dpr device pixels and tagged with dpr, so it covers side logical pixels
    // without scaling.
    QImage sample = SampleImage(entries[i].sample, static_cast<int>(side * dpr), game_.palette().map);
    sample.setDevicePixelRatio(dpr);
    p.drawImage(at[i], sample);
    p.drawRect(QRect(at[i], QSize(side, side)).adjusted(0, 0, -1, -1));  // a light sample stays in view
    p.drawText(QRect(at[i].x() + side + SampleGap, at[i].y(), width(), side), Qt::AlignLeft | Qt::AlignVCenter,
               entries[i].caption);
  }
}

}  // namespace orvane

// Compiled here rather than in a file of its own, which would read the Qt headers once more.
#include "moc_map_legend.cpp"
