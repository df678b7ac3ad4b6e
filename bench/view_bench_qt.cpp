// Frames of both renderers into the Qt canvas, beside the physical reference of filling the
// same image once with one colour. The x_fill counter is the frame's cost in such fills.
// BM_MoveFramesShown is what a player sees: every frame of a move drawn and painted into the
// game view's window (offscreen unless QT_QPA_PLATFORM says otherwise).
//   cmake --preset bench && cmake --build build-bench --target orvane_bench
//   build-bench/bin/orvane_bench --benchmark_filter=View --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <vector>

#include "app/view_widget.h"
#include "platform/qt/qt_canvas.h"
#include "play/motion.h"
#include "testkit/maze_rig.h"
#include "view/renderers.h"
#include "world/builders.h"

namespace orvane {
namespace {

enum Scene { Corridor, OpenBox };

struct Stage : MazeRig {
  DrawState ds;
  CrossingCache crossings;  // as the game keeps it
  explicit Stage(Scene scene) {
    if (scene == OpenBox) {
      Figure(Dimension::Four, orvane::Figure::Blank);
    } else {
      Practice(Dimension::Four, Grade::Expert, 1);
      FaceLongestRun();
    }
    FillRayTables(ds);
  }
  // Face the open direction from the start with the most open cells ahead.
  void FaceLongestRun() {
    int bestRun = -1;
    Mat4 bestDir = w.facing;
    for (int first = -1; first < 12; ++first) {
      const Mat4 dir = first < 0 ? IdentityDir() : Turned(w, IdentityDir(), first);
      int run = 0;
      Vec4 p = w.position;
      for (;;) {
        for (int k = 0; k < 4; ++k) p[k] += At(dir, k, 0);
        if (w.Cell(p) != CellOpen) break;
        ++run;
      }
      if (run > bestRun) bestRun = run, bestDir = dir;
    }
    w.facing = bestDir;
  }
};

// Processor time of the whole process (every thread: the painter may hand work to others). On a
// shared machine it is far steadier than the wall clock, which counts the time others run.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Mean processor time of one plain fill of the canvas image, measured before the benchmark loop.
double FillSeconds(QtCanvas& c) {
  constexpr int Rounds = 200;
  const double t0 = CpuSeconds();
  for (int i = 0; i < Rounds; ++i) {
    c.Clear();
    benchmark::DoNotOptimize(c.Image().constBits());
  }
  return (CpuSeconds() - t0) / Rounds;
}

// x_fill and frame_us (processor time) are per frame; an iteration may draw several.
template <typename Frame>
void RunFrames(benchmark::State& state, QtCanvas& canvas, Frame frame, int framesPerIteration = 1) {
  const double fill = FillSeconds(canvas);
  const double t0 = CpuSeconds();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  const double per = (CpuSeconds() - t0) / static_cast<double>(state.iterations()) / framesPerIteration;
  state.counters["x_fill"] = per / fill;
  state.counters["frame_us"] = per * 1e6;
  state.counters["fill_us"] = fill * 1e6;
}

void BM_ViewFill(benchmark::State& state) {
  QtCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    canvas.Clear();
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void BM_ViewSmoothFrame(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  QtCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  FitBlockGrid(s.w, s.ds, canvas);
  // The frame written out into the whole image, as the render tool reads it.
  RunFrames(state, canvas, [&] {
    DrawBlockView(s.w, s.ds, canvas, &s.crossings);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  });
}

// The game view at full screen (the panel beside it, the menu bar above), as the game window
// lays it out on a 1920 x 1080 and a 3840 x 2160 screen, in pixels.
QSize FullScreenView(int screenHeight) { return screenHeight <= 1080 ? QSize(1791, 1061) : QSize(3711, 2141); }

// What the view asked to paint at the last refresh, in its own units: the changed blocks of a
// frame, as the game's event loop would paint them.
QRegion& AskedToPaint() {
  static auto* region = new QRegion;
  return *region;
}

// The window the frames are shown in: the game's view widget alone, on the offscreen platform
// unless the environment names another. Made once for the whole run (Qt allows one application)
// and never torn down: at exit Qt's own statics may be gone before ours.
ViewWidget& ShownIn(QtCanvas& canvas, QSize size) {
  static int argc = 1;
  static char name[] = "orvane_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);
  static auto* view = new ViewWidget(nullptr);
  view->Show(canvas, std::nullopt);  // before anything paints: the last run's canvas is gone
  view->resize(size);
  view->show();
  // A window paints only once the window system has shown it at its size.
  for (int i = 0; i < 100 && !(view->windowHandle()->isExposed() && view->windowHandle()->size() == view->size()); ++i)
    app->processEvents(QEventLoop::AllEvents, 10);
  canvas.SetShower([](const QtCanvas& shown, const std::optional<QRegion>& changed) {
    AskedToPaint() = view->Show(shown, changed);
  });
  return *view;
}

enum MoveKind { StepForward, TurnLeft };

// The 64 frames of a step forward or a turn to the left from the stage's pose; the world takes the move.
std::vector<Frame> MoveFrames(Stage& s, int64_t kind) {
  const AnimationSetting animation = AnimationSetting::Level(AnimationSetting::MaxLevel);
  return kind == StepForward ? PlanStep(s.w, StepDirection::Forward, animation).frames
                             : PlanTurn(s.w, TurnAt(0), animation);
}

// What a player sees of a move: each of its 64 frames drawn (every one a view of its own, so the
// kept crossings never serve) and painted into the window's backing store, through the widget's
// own repaint of what the frame changed, as the game shows it. Left out: the event loop's
// hand-over of the paint and the window system's copy of the backing store to the screen (the X
// server's work). The first frame of each run of the move follows its last, so it changes more
// than a move's first frame does in the game.
void BM_MoveFramesShown(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  const QSize size = FullScreenView(static_cast<int>(state.range(0)));
  QtCanvas canvas(size.width(), size.height());
  ViewWidget& view = ShownIn(canvas, size);
  FitBlockGrid(s.w, s.ds, canvas);
  const std::vector<Frame> frames = MoveFrames(s, state.range(2));
  if (frames.empty()) return state.SkipWithError("no move from here");
  // Where a frame's time goes: the rays and the block grid, then the paint into the window; and
  // how much of the view a frame paints.
  double raySeconds = 0, paintSeconds = 0, paintedShare = 0;
  const double viewArea = static_cast<double>(size.width()) * size.height();
  RunFrames(
      state, canvas,
      [&] {
        for (const Frame& f : frames) {
          s.ds.view = f.view;
          s.ds.glide = f.glide;
          const double start = CpuSeconds();
          DrawBlockView(s.w, s.ds, canvas, &s.crossings);
          const double drawn = CpuSeconds();
          view.repaint(AskedToPaint());
          raySeconds += drawn - start;
          paintSeconds += CpuSeconds() - drawn;
          for (const QRect& r : AskedToPaint()) paintedShare += r.width() * static_cast<double>(r.height()) / viewArea;
        }
      },
      static_cast<int>(frames.size()));
  const double frameCount = static_cast<double>(state.iterations() * frames.size());
  state.counters["rays_us"] = raySeconds / frameCount * 1e6;
  state.counters["paint_us"] = paintSeconds / frameCount * 1e6;
  state.counters["painted_share"] = paintedShare / frameCount;
}

// A polygon picture shown the same way: drawn into the canvas image, then painted into the window.
void BM_ViewPolygonFrameShown(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  const QSize size = FullScreenView(static_cast<int>(state.range(0)));
  QtCanvas canvas(size.width(), size.height());
  ViewWidget& view = ShownIn(canvas, size);
  RunFrames(state, canvas, [&] {
    DrawPolygonView(s.w, canvas, 4);
    view.repaint();
  });
}

// The rays alone: the same frame into a canvas that draws nothing.
class NullCanvas : public Canvas {
 public:
  void Clear() override {}
  void SetFillColor(Rgb c) override { last_ ^= c; }
  void SetOutlineColor(Rgb) override {}
  void Polygon(const std::array<Point, 4>&) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void Refresh() override { benchmark::DoNotOptimize(last_); }
  float ScaleWidth() const override { return 780; }
  float ScaleHeight() const override { return 780; }

 private:
  Rgb last_ = 0;
};

void BM_ViewSmoothRaysOnly(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  NullCanvas canvas;
  FitBlockGrid(s.w, s.ds, canvas);
  for (auto _ : state) DrawBlockView(s.w, s.ds, canvas, &s.crossings);
}

// The rays alone of every frame of a 64-frame move (the walk and the block colours, nothing
// painted): the part of BM_MoveFramesShown that does not grow with the screen. Run it under
// callgrind for the walk's profile.
void BM_MoveRaysOnly(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(0)));
  NullCanvas canvas;
  FitBlockGrid(s.w, s.ds, canvas);
  const std::vector<Frame> frames = MoveFrames(s, state.range(1));
  if (frames.empty()) return state.SkipWithError("no move from here");
  const double t0 = CpuSeconds();
  for (auto _ : state)
    for (const Frame& f : frames) {
      s.ds.view = f.view;
      s.ds.glide = f.glide;
      DrawBlockView(s.w, s.ds, canvas, &s.crossings);
    }
  state.counters["frame_us"] = (CpuSeconds() - t0) / static_cast<double>(state.iterations() * frames.size()) * 1e6;
}

void BM_ViewPolygonFrame(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  QtCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  RunFrames(state, canvas, [&] {
    DrawPolygonView(s.w, canvas, 4);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  });
}

// The 64 frames of one animated step forward: the glide from 63/64 of a cell to the final frame.
void BM_ViewSmoothStep64(benchmark::State& state) {
  Stage s(static_cast<Scene>(state.range(1)));
  QtCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  FitBlockGrid(s.w, s.ds, canvas);
  int facing = 0;
  while (At(s.w.facing, facing, 0) == 0) ++facing;
  RunFrames(
      state, canvas,
      [&] {
        for (int k = 1; k <= 64; ++k) {
          s.ds.glide[facing] = (64 - k) * 10000 / 64;
          DrawBlockView(s.w, s.ds, canvas, &s.crossings);
        }
      },
      64);
}

// The machine is shared: with --benchmark_repetitions the least disturbed run is the figure.
double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int scene : {Corridor, OpenBox})
    for (int size : {390, 780}) b->Args({size, scene});
  b->ArgNames({"px", "box"})->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least);
}

BENCHMARK(BM_ViewFill)
    ->Arg(390)
    ->Arg(780)
    ->ArgName("px")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_ViewSmoothFrame)->Apply(Sizes);
BENCHMARK(BM_ViewSmoothRaysOnly)
    ->Args({780, Corridor})
    ->Args({780, OpenBox})
    ->ArgNames({"px", "box"})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_MoveRaysOnly)
    ->ArgsProduct({{Corridor, OpenBox}, {StepForward, TurnLeft}})
    ->ArgNames({"box", "turn"})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_ViewPolygonFrame)->Apply(Sizes);
BENCHMARK(BM_ViewSmoothStep64)->Apply(Sizes);
// The view at full screen on a 1080 and a 2160 pixel high screen.
BENCHMARK(BM_MoveFramesShown)
    ->ArgsProduct({{1080, 2160}, {Corridor, OpenBox}, {StepForward, TurnLeft}})
    ->ArgNames({"screen", "box", "turn"})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_ViewPolygonFrameShown)
    ->ArgsProduct({{1080, 2160}, {Corridor, OpenBox}})
    ->ArgNames({"screen", "box"})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);

}  // namespace
}  // namespace orvane
