// The Qt canvas draws what the recording canvas records: block centres and face interiors
// carry the recorded colours; rectangles and polygons cover the pixels they promise.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <cmath>

#include "app/view_widget.h"
#include "platform/qt/qt_canvas.h"
#include "play/motion.h"
#include "tests/view_worlds.h"
#include "view/renderers.h"

using namespace orvane;
using Op = RecordingCanvas::Op;

namespace {

QRgb Q(Rgb c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// Signed distance of p from the edge a-b of a quadrilateral, positive on its inner side.
double EdgeDistance(const std::array<Point, 4>& q, int i, double px, double py) {
  const Point a = q[i], b = q[(i + 1) % 4];
  const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
  if (len == 0) return 1e9;
  double area = 0;  // orientation of the quadrilateral
  for (int k = 0; k < 4; ++k) area += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
  const double cross = (ex * (py - a.y) - ey * (px - a.x)) / len;
  return area > 0 ? cross : -cross;
}

// Distance of p from the quadrilateral's outline: positive inside, negative outside.
double Inside(const std::array<Point, 4>& q, double px, double py) {
  double d = 1e9;
  for (int i = 0; i < 4; ++i) d = std::min(d, EdgeDistance(q, i, px, py));
  return d;
}

// Draws through a Qt canvas one rectangle a block, as every block grid was drawn before the
// canvas kept grids small: the reference for the kept grid's pixels.
class RectanglesOnly : public Canvas {
 public:
  explicit RectanglesOnly(QtCanvas& target) : t_(target) {}
  void Clear() override { t_.Clear(); }
  void SetFillColor(Rgb c) override { t_.SetFillColor(c); }
  void SetOutlineColor(Rgb c) override { t_.SetOutlineColor(c); }
  void Polygon(const std::array<Point, 4>& pts) override { t_.Polygon(pts); }
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override { t_.Rectangle(l, t, r, b); }
  void Refresh() override { t_.Refresh(); }
  float ScaleWidth() const override { return t_.ScaleWidth(); }
  float ScaleHeight() const override { return t_.ScaleHeight(); }

 private:
  QtCanvas& t_;
};

// A view that shows the canvas as the game's view does.
class CanvasView : public QWidget {
 public:
  CanvasView(QWidget* parent, const QtCanvas& canvas) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    canvas_.PaintWidget(p, *this);
  }

 private:
  const QtCanvas& canvas_;
};

// What the view widget would show of the canvas: painted into an image the size of `area`.
QImage Painted(const QtCanvas& c, QSize area, QImage::Format format) {
  QImage out(area, format);
  out.fill(Qt::magenta);
  QPainter p(&out);
  c.Paint(p, QRect(QPoint(0, 0), area));
  p.end();
  return out.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class QtCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void rectangleCoversLeftToRightMinusOne() {
    QtCanvas c(20, 20);
    c.SetFillColor(MakeRgb(255, 0, 0));
    c.SetOutlineColor(MakeRgb(0, 0, 255));
    c.Rectangle(2, 3, 7, 9);
    const QImage& img = c.Image();
    QCOMPARE(img.pixel(2, 3), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(6, 8), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(4, 5), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(7, 5), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(4, 9), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(1, 5), qRgb(0, 0, 0));
    c.Rectangle(15, 15, 40, 40);  // cut off by the image edge: its far border lies outside
    QCOMPARE(c.Image().pixel(15, 19), qRgb(0, 0, 255));
    QCOMPARE(c.Image().pixel(19, 19), qRgb(255, 0, 0));
  }

  // Solid rectangles side by side on the same rows are written together; a gap, another row
  // band or a polygon in between must not change what ends up where.
  void solidRectanglesSideBySide() {
    QtCanvas c(40, 20);
    auto solid = [&c](Rgb colour, int l, int t, int r, int b) {
      c.SetFillColor(colour);
      c.SetOutlineColor(colour);
      c.Rectangle(l, t, r, b);
    };
    solid(MakeRgb(50, 50, 50), 0, 0, 40, 20);
    solid(MakeRgb(255, 0, 0), -3, 2, 5, 6);  // starts off the image
    solid(MakeRgb(0, 255, 0), 5, 2, 9, 6);
    solid(MakeRgb(0, 0, 255), 12, 2, 16, 6);  // a gap of 9..11 keeps the ground
    solid(MakeRgb(9, 9, 9), 16, 2, 50, 6);    // runs off the image
    c.SetFillColor(MakeRgb(200, 200, 0));
    c.SetOutlineColor(MakeRgb(200, 200, 0));
    c.Polygon({Point{30, 0}, Point{35, 0}, Point{35, 19}, Point{30, 19}});
    const QImage& img = c.Image();
    QCOMPARE(img.pixel(0, 2), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(4, 5), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(5, 5), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(8, 2), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(10, 3), qRgb(50, 50, 50));
    QCOMPARE(img.pixel(12, 3), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(20, 5), qRgb(9, 9, 9));
    QCOMPARE(img.pixel(39, 4), qRgb(9, 9, 9));
    QCOMPARE(img.pixel(32, 4), qRgb(200, 200, 0));  // the polygon drawn after the band covers it
    QCOMPARE(img.pixel(4, 6), qRgb(50, 50, 50));
    QCOMPARE(img.pixel(4, 1), qRgb(50, 50, 50));
  }

  void polygonOutlineOnTheVertexPixelsAroundTheFill() {
    QtCanvas c(30, 30);
    c.SetFillColor(MakeRgb(0, 200, 0));
    c.SetOutlineColor(0);
    c.Rectangle(0, 0, 30, 30);  // a non-black ground, so the black outline shows
    c.SetFillColor(MakeRgb(0, 200, 0));
    c.SetOutlineColor(MakeRgb(255, 255, 255));
    c.Polygon({Point{10, 10}, Point{20, 10}, Point{20, 20}, Point{10, 20}});
    const QImage& img = c.Image();
    for (int i = 10; i <= 20; ++i) {
      QCOMPARE(img.pixel(i, 10), qRgb(255, 255, 255));
      QCOMPARE(img.pixel(i, 20), qRgb(255, 255, 255));
      QCOMPARE(img.pixel(10, i), qRgb(255, 255, 255));
      QCOMPARE(img.pixel(20, i), qRgb(255, 255, 255));
    }
    QCOMPARE(img.pixel(11, 11), qRgb(0, 200, 0));
    QCOMPARE(img.pixel(19, 19), qRgb(0, 200, 0));
    QCOMPARE(img.pixel(21, 15), qRgb(0, 200, 0));  // the ground: nothing past the outline
    QCOMPARE(img.pixel(15, 21), qRgb(0, 200, 0));
  }

  void smoothFrameBlocksCarryTheRecordedColours() {
    testing::ViewWorld v;
    v.Practice(4, 2, 5);
    v.w.facing = Turned(v.w, v.w.facing, 2);
    QtCanvas qt(390, 390);
    RecordingCanvas rec(390, 390);
    DrawState ds;
    FillRayTables(ds);
    FitBlockGrid(v.w, ds, qt);
    int shown = 0;
    qt.SetShower([&shown](const QtCanvas& shownCanvas, const std::optional<QRegion>&) {
      shown += shownCanvas.Image().width() == 390;
    });
    DrawBlockView(v.w, ds, qt);
    DrawBlockView(v.w, ds, rec);
    QCOMPARE(shown, 1);
    const QImage& img = qt.Image();
    int checked = 0;
    for (const Op& op : rec.Of(Op::Rectangle)) {
      const int x = (op.pts[0].x + op.pts[1].x) / 2, y = (op.pts[0].y + op.pts[1].y) / 2;
      if (x >= img.width() || y >= img.height()) continue;
      QCOMPARE(img.pixel(x, y), Q(op.fill));
      ++checked;
    }
    QCOMPARE(checked, 38 * 38);                  // the last column and row fall past a 390-pixel view's centres
    QCOMPARE(img.pixel(2, 200), qRgb(0, 0, 0));  // the margin left of the grid stays black
  }

  // For a point well inside the last polygon that covers it (and well away from every later
  // outline) the image shows that polygon's fill; no polygon at all leaves it black.
  void polygonFrameFacesCarryTheRecordedColours() {
    testing::ViewWorld v;
    v.Practice(3, 3, 8);
    QtCanvas qt(390, 390);
    RecordingCanvas rec(390, 390);
    DrawPolygonView(v.w, qt, 4);
    DrawPolygonView(v.w, rec, 4);
    const auto polys = rec.Of(Op::Polygon);
    QVERIFY(polys.size() > 20);
    const QImage& img = qt.Image();
    int checked = 0;
    for (const Op& face : polys) {
      double cx = 0, cy = 0;
      for (const Point& p : face.pts) cx += p.x / 4.0, cy += p.y / 4.0;
      const int px = static_cast<int>(std::floor(cx)), py = static_cast<int>(std::floor(cy));
      if (px < 0 || py < 0 || px >= 390 || py >= 390) continue;
      QRgb expected = qRgb(0, 0, 0);
      bool clear = true;
      for (auto it = polys.rbegin(); it != polys.rend(); ++it) {
        const double d = Inside(it->pts, px, py);
        if (std::fabs(d) < 2.5) {
          clear = false;
          break;
        }  // too near an edge to say
        if (d > 0) {
          expected = Q(it->fill);
          break;
        }
      }
      if (!clear) continue;
      QCOMPARE(img.pixel(px, py), expected);
      ++checked;
    }
    QVERIFY2(checked >= 10, qPrintable(QString::number(checked)));
  }

  // A block frame over a polygon picture (the margins keep it), then a glide frame over that:
  // the painted view, the image read back and the old one-rectangle-a-block drawing agree on
  // every pixel, whatever the block size and however the grid overhangs the image.
  void keptBlockGridPaintsTheSamePixelsAsRectangles_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("390") << 390 << 390;
    QTest::newRow("780") << 780 << 780;
    QTest::newRow("wide") << 821 << 433;
    QTest::newRow("tall, blocks of 1 across") << 77 << 1000;
  }
  void keptBlockGridPaintsTheSamePixelsAsRectangles() {
    QFETCH(int, width);
    QFETCH(int, height);
    testing::ViewWorld v;
    v.Practice(4, 3, 9);
    QtCanvas kept(width, height), reference(width, height);
    RectanglesOnly old(reference);
    DrawState ds;
    FillRayTables(ds);
    FitBlockGrid(v.w, ds, kept);
    auto frames = [&](Canvas& c) {
      DrawPolygonView(v.w, c, 4);
      DrawBlockView(v.w, ds, c);
      for (int k = 0; k < 4; ++k)
        if (At(v.w.facing, k, 0) != 0) ds.glide[k] = 4321;
      DrawBlockView(v.w, ds, c);
      ds.glide = {};
    };
    frames(kept);
    frames(old);
    const QImage expected = reference.Image().copy();
    const QSize larger(width + 13, height + 7);
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      const QImage shown = Painted(kept, larger, f);
      QCOMPARE(shown.copy(0, 0, width, height), expected);
      QCOMPARE(shown.pixel(width + 5, height + 3), qRgb(0, 0, 0));  // past the picture: black
    }
    QCOMPARE(kept.Image(), expected);
    QCOMPARE(Painted(kept, QSize(width, height), QImage::Format_RGB32), expected);  // written, still the same
  }

  // A kept grid goes straight into the window's backing store: read back from it (the offscreen
  // screen's grab is the backing store), the view shows the picture as written into the image and
  // black past it, the rest of the window is untouched and an opaque overlay keeps its pixels.
  void keptGridGoesStraightIntoTheWindowAroundItsOverlay() {
    testing::ViewWorld v;
    v.Practice(4, 2, 5);
    QtCanvas canvas(420, 360);
    QWidget window;
    window.resize(500, 400);
    CanvasView view(&window, canvas);
    view.setGeometry(30, 20, 440, 375);
    QWidget overlay(&view);
    overlay.setGeometry(50, 40, 100, 60);
    overlay.setAutoFillBackground(true);
    overlay.setPalette(QPalette(Qt::red));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DrawPolygonView(v.w, canvas, 4);  // something other than black beside the grid
    DrawState ds;
    FillRayTables(ds);
    FitBlockGrid(v.w, ds, canvas);
    DrawBlockView(v.w, ds, canvas);
    QWidget cover(&window);  // leaves blue in the window where the view must paint black
    cover.setGeometry(view.geometry());
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::blue));
    cover.show();
    cover.repaint();
    cover.hide();
    view.repaint();
    QVERIFY(canvas.GridKept());  // painted straight from the grid, not written into the image first
    const QImage stored = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(view.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter paint(&expected);
    paint.drawImage(0, 0, canvas.Image());
    paint.fillRect(overlay.geometry(), Qt::red);
    paint.end();
    QCOMPARE(stored.copy(view.geometry()), expected);
    QCOMPARE(stored.pixel(10, 10), window.palette().color(QPalette::Window).rgb());
  }

  // The view shown as the game shows it: after the first picture, each frame of a move asks to
  // paint only its changed blocks, and the window then holds the whole new picture, read back
  // from the backing store after every frame. A clear in between asks for everything again.
  void changedBlocksAloneBringTheWindowUpToDate() {
    testing::ViewWorld v;
    v.Practice(3, 2, 6);
    v.w.position = StartCell(v.w);
    QtCanvas canvas(420, 351);
    QWidget window;
    window.resize(480, 400);
    ViewWidget view(&window);
    view.setGeometry(20, 10, 440, 380);
    QRegion asked;
    int partial = 0, whole = 0;
    canvas.SetShower([&](const QtCanvas& shown, const std::optional<QRegion>& changed) {
      asked = view.Show(shown, changed);
      (changed ? partial : whole) += 1;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DrawState ds;
    FillRayTables(ds);
    auto showAndCompare = [&](const char* what) {
      view.repaint(asked);
      const QImage stored = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
      QImage expected(view.size(), QImage::Format_RGB32);
      expected.fill(Qt::black);
      QPainter paint(&expected);
      paint.drawImage(0, 0, canvas.Image());
      paint.end();
      return stored.copy(view.geometry()) == expected ? QString() : QString(what);
    };
    canvas.Clear();
    FitBlockGrid(v.w, ds, canvas);
    DrawBlockView(v.w, ds, canvas);
    QCOMPARE(showAndCompare("first picture"), QString());
    QCOMPARE(whole, 1);
    const AnimationSetting animation = AnimationSetting::Level(3);
    for (int move = 0; move < 5; ++move) {
      const std::vector<Frame> frames = move == 2 ? PlanStep(v.w, StepDirection::Forward, animation).frames
                                                  : PlanTurn(v.w, TurnAt(move == 4 ? 6 : move), animation);
      for (const Frame& f : frames) {
        ds.view = f.view;
        ds.glide = f.glide;
        DrawBlockView(v.w, ds, canvas);
        QVERIFY(asked.boundingRect().width() * asked.boundingRect().height() <= view.width() * view.height());
        QCOMPARE(showAndCompare("a frame of a move"), QString());
      }
      if (move == 1) {  // a redraw from scratch, as after a new maze
        canvas.Clear();
        ds.view = ScaledView(v.w.facing);
        DrawBlockView(v.w, ds, canvas);
        QCOMPARE(showAndCompare("a picture after a clear"), QString());
      }
      if (move == 3) {  // animation off and on again: a polygon picture between two grids
        DrawPolygonView(v.w, canvas, 4);
        QCOMPARE(showAndCompare("a polygon picture"), QString());
        DrawBlockView(v.w, ds, canvas);
        QCOMPARE(showAndCompare("a grid after the polygons"), QString());
      }
    }
    QCOMPARE(whole, 4);
    QVERIFY(partial >= 30);
  }

  void resizeKeepsTheTopLeftAndBlackensTheRest() {
    QtCanvas c(10, 10);
    c.SetFillColor(MakeRgb(9, 9, 9));
    c.SetOutlineColor(MakeRgb(9, 9, 9));
    c.Rectangle(0, 0, 10, 10);
    c.Resize(20, 5);
    QCOMPARE(c.ScaleWidth(), 20.0f);
    QCOMPARE(c.ScaleHeight(), 5.0f);
    QCOMPARE(c.Image().pixel(9, 4), qRgb(9, 9, 9));
    QCOMPARE(c.Image().pixel(10, 4), qRgb(0, 0, 0));
    c.Clear();
    QCOMPARE(c.Image().pixel(0, 0), qRgb(0, 0, 0));
  }
};

QTEST_MAIN(QtCanvasTest)
#include "qt_canvas_test.moc"
