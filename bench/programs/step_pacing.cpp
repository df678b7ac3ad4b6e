// Pacing of one animated step in the real game window (run it under a real X server or Xvfb):
// a 64-frame step forward in the empty 4-D box, every paint of the view timed by the steady clock.
// Prints the frame-interval histogram in milliseconds, the frames shown and the step's duration
// (first frame to the last frame's end, ideal 64/60 s), then exits.
//   step_pacing   (run in a scratch folder: the game may write its settings there)
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Shown {
  Clock::time_point at;
  size_t frame;
};

class PaintLog : public QObject {
 public:
  PaintLog(QObject* watched, orvane::Game& game) : game_(game) { watched->installEventFilter(this); }
  std::vector<Shown> shown;
  bool recording = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (recording && event->type() == QEvent::Paint) shown.push_back({Clock::now(), game_.moves().FramesDrawn()});
    return false;
  }

 private:
  orvane::Game& game_;
};

int Report(const std::vector<Shown>& shown) {
  if (shown.size() < 2) {
    std::printf("too few frames shown (%zu)\n", shown.size());
    return 1;
  }
  std::map<long, int> histogram;
  size_t distinct = 1;
  for (size_t i = 1; i < shown.size(); ++i) {
    const double ms = std::chrono::duration<double, std::milli>(shown[i].at - shown[i - 1].at).count();
    ++histogram[std::lround(ms)];
    distinct += shown[i].frame != shown[i - 1].frame;
  }
  std::printf("frame interval (ms rounded): count\n");
  for (auto [ms, n] : histogram) std::printf("  %3ld ms: %d\n", ms, n);
  const double span = std::chrono::duration<double>(shown.back().at - shown.front().at).count();
  const double frames = static_cast<double>(shown.back().frame - shown.front().frame) + 1;
  // The last frame stays one sixtieth of a second like every other: the step ends then.
  const double duration = span + 1 / 60.0;
  std::printf("frames_drawn %zu of 64, paints %zu, first..last frame index %zu..%zu\n", distinct, shown.size(),
              shown.front().frame, shown.back().frame);
  std::printf("step_duration_s %.4f ideal %.4f (frames counted %.0f)\n", duration, 64 / 60.0, frames);
  std::printf("step_duration_vs_ideal %.4f\n", duration / (64 / 60.0));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvane::Program program(QCoreApplication::applicationDirPath(), QDir::currentPath());
  program.Begin(orvane::Mode::Practice);
  orvane::Game& game = program.game();
  game.SetAnimation(orvane::AnimationSetting::FromMenuItem(7));  // 64 frames a step
  PaintLog log(program.window().view(), game);
  int result = 1;
  QTimer::singleShot(500, [&] {  // the window settled, the sound device open
    log.recording = true;
    QTest::keyClick(&program.window(), Qt::Key_5, Qt::KeypadModifier);
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      if (game.moves().Animating()) return;
      poll->stop();
      QTimer::singleShot(100, [&] {
        result = Report(log.shown);
        app.quit();
      });
    });
    poll->start(5);
  });
  app.exec();
  std::fflush(stdout);
  std::_Exit(result);
}
