// Pacing of animated moves in the real game window (run it under a real X server or Xvfb):
// 64-frame steps in the empty 4-D box, forward and back in turn, every paint of the view timed by
// the steady clock. Prints the frames each move showed, the frame-interval histogram in
// milliseconds and these lines:
//   frames_shown_min K        the fewest distinct frames a move showed, of 64
//   late_intervals N of M     intervals between two paints of a move longer than 25 ms
//   step_duration_median_s S  first frame to the last frame's end, ideal 64/60 s
// A frame counts as shown when the view painted it; what the X server then does with the
// picture is not timed here.
//   step_pacing [--full-screen] [--moves N]   (run it in a scratch folder: the game may write
//                                             its settings there)
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double LateMs = 25;
constexpr int FramesPerMove = 64;
constexpr int SettleMs = 500, PauseBetweenMovesMs = 100, PollMs = 5, AudioWaitMs = 10000;

struct Shown {
  Clock::time_point at;
  size_t frame;
};

// Every paint of the watched view while a move runs, by move.
class PaintLog : public QObject {
 public:
  PaintLog(QObject* watched, orvane::Game& game) : game_(game) { watched->installEventFilter(this); }
  std::vector<std::vector<Shown>> moves;
  bool recording = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (recording && event->type() == QEvent::Paint)
      moves.back().push_back({Clock::now(), game_.moves().FramesDrawn()});
    return false;
  }

 private:
  orvane::Game& game_;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int Report(const std::vector<std::vector<Shown>>& moves) {
  std::map<long, int> histogram;
  size_t fewest = FramesPerMove, late = 0, intervals = 0;
  std::vector<double> durations;
  for (size_t m = 0; m < moves.size(); ++m) {
    std::vector<Shown> shown = moves[m];
    const auto last = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.frame == FramesPerMove; });
    if (last != shown.end()) shown.erase(last + 1, shown.end());  // paints after the move's end
    std::set<size_t> distinct;
    for (const Shown& s : shown) distinct.insert(s.frame);
    fewest = std::min(fewest, distinct.size());
    for (size_t i = 1; i < shown.size(); ++i) {
      const double ms = Ms(shown[i].at - shown[i - 1].at);
      ++histogram[std::lround(ms)];
      late += ms > LateMs;
      ++intervals;
    }
    if (!shown.empty()) durations.push_back(Ms(shown.back().at - shown.front().at) / 1000 + 1 / 60.0);
    std::printf("move %2zu: %zu frames shown, %zu paints\n", m + 1, distinct.size(), shown.size());
  }
  if (intervals == 0) {
    std::printf("no frames shown\n");
    return 1;
  }
  std::printf("frame interval (ms rounded): count\n");
  for (auto [ms, n] : histogram) std::printf("  %3ld ms: %d\n", ms, n);
  std::sort(durations.begin(), durations.end());
  std::printf("frames_shown_min %zu\n", fewest);
  std::printf("late_intervals %zu of %zu\n", late, intervals);
  std::printf("step_duration_median_s %.4f ideal %.4f\n", durations[durations.size() / 2], FramesPerMove / 60.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool fullScreen = false;
  int moveCount = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--full-screen") == 0) fullScreen = true;
    else if (std::strcmp(argv[i], "--moves") == 0 && i + 1 < argc) moveCount = std::max(1, std::atoi(argv[++i]));
  }
  orvane::Program program(QCoreApplication::applicationDirPath(), QDir::currentPath());
  program.Begin(orvane::Mode::Practice);
  orvane::Game& game = program.game();
  orvane::GameWindow& window = program.window();
  game.SetAnimation(orvane::AnimationSetting::FromMenuItem(7));  // 64 frames a move
  if (fullScreen) window.ToggleFullScreen();
  PaintLog log(window.view(), game);
  int result = 1;
  int movesDone = 0;
  QTimer poll;
  poll.setInterval(PollMs);
  const Clock::time_point opened = Clock::now();
  // Moves begin once the sound has opened (its loading would compete for the processor) and the
  // window has settled; each waits for the last one to end.
  std::function<void()> nextMove = [&] {
    if (log.moves.empty())
      std::printf("window %dx%d, view %dx%d device pixels\n", window.width(), window.height(),
                  static_cast<int>(window.view()->width() * window.devicePixelRatioF()),
                  static_cast<int>(window.view()->height() * window.devicePixelRatioF()));
    log.moves.emplace_back();
    log.recording = true;
    const Qt::Key key = movesDone % 2 == 0 ? Qt::Key_5 : Qt::Key_0;  // forward, then back again
    QTest::keyClick(&window, key, Qt::KeypadModifier);
    poll.start();
  };
  // The last frame is drawn when the move ends and painted a little later: the log records on
  // through the pause between moves and Report reads each move up to that paint.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (game.moves().Animating()) return;
    poll.stop();
    QTimer::singleShot(PauseBetweenMovesMs, [&] {
      log.recording = false;
      if (++movesDone < moveCount) return nextMove();
      result = Report(log.moves);
      app.quit();
    });
  });
  QTimer waitForSound;
  QObject::connect(&waitForSound, &QTimer::timeout, [&] {
    if (!program.AudioReady() && Clock::now() - opened < std::chrono::milliseconds(AudioWaitMs)) return;
    waitForSound.stop();
    QTimer::singleShot(SettleMs, nextMove);
  });
  waitForSound.start(PollMs);
  app.exec();
  std::fflush(stdout);
  std::_Exit(result);
}
