// Pacing of animated moves in the real game window (run it under a real X server or Xvfb):
// 64-frame turns in the empty 4-D box, left and right in turn (every frame of a turn changes some
// blocks; a step there changes almost none, and a frame that changes nothing sends nothing to the
// screen). A frame counts as shown when the X server has taken its pixels: the view's damage
// reports, by the server's clock (screen_damage.h). Prints per move the frames the view painted
// and the frames the server took, the frame-interval histogram in milliseconds and these lines:
//   frames_shown_min K        the fewest frames of a move the X server took, of 64
//   frames_painted_min K      the fewest distinct frames of a move the view painted, of 64
//   late_intervals N of M     intervals between two frames at the X server longer than 25 ms
//   step_duration_median_s S  first frame to the last frame's end at the X server, ideal 64/60 s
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
#include <memory>
#include <set>
#include <vector>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"
#include "screen_damage.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double LateMs = 25;
constexpr uint32_t FrameGapMs = 8;  // reports this far apart belong to two frames (60 Hz: 16.7 ms)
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

// What the X server took of one move: the start of each frame, by its clock.
using ServerFrames = std::vector<uint32_t>;

int Report(const std::vector<std::vector<Shown>>& moves, const std::vector<ServerFrames>& server) {
  std::map<long, int> histogram;
  size_t fewestShown = FramesPerMove, fewestPainted = FramesPerMove, late = 0, intervals = 0;
  std::vector<double> durations;
  for (size_t m = 0; m < moves.size(); ++m) {
    std::vector<Shown> painted = moves[m];
    const auto last =
        std::find_if(painted.begin(), painted.end(), [](const Shown& s) { return s.frame == FramesPerMove; });
    if (last != painted.end()) painted.erase(last + 1, painted.end());  // paints after the move's end
    std::set<size_t> distinct;
    for (const Shown& s : painted) distinct.insert(s.frame);
    fewestPainted = std::min(fewestPainted, distinct.size());
    const ServerFrames& frames = server[m];
    fewestShown = std::min(fewestShown, frames.size());
    for (size_t i = 1; i < frames.size(); ++i) {
      const double ms = frames[i] - frames[i - 1];
      ++histogram[std::lround(ms)];
      late += ms > LateMs;
      ++intervals;
    }
    if (!frames.empty()) durations.push_back((frames.back() - frames.front()) / 1000.0 + 1 / 60.0);
    std::printf("move %2zu: %zu frames painted, %zu at the X server\n", m + 1, distinct.size(), frames.size());
  }
  if (intervals == 0) {
    std::printf("no frames reached the X server\n");
    return 1;
  }
  std::printf("frame interval at the X server (ms): count\n");
  for (auto [ms, n] : histogram) std::printf("  %3ld ms: %d\n", ms, n);
  std::sort(durations.begin(), durations.end());
  std::printf("frames_shown_min %zu\n", fewestShown);
  std::printf("frames_painted_min %zu\n", fewestPainted);
  std::printf("late_intervals %zu of %zu\n", late, intervals);
  std::printf("step_duration_median_s %.4f ideal %.4f\n", durations[durations.size() / 2], FramesPerMove / 60.0);
  return 0;
}

// The view's part of a damage report: the panel beside it and the strip below it change too.
bool InView(const bench::Damage& d, const QRect& view) { return view.intersects(QRect(d.x, d.y, d.width, d.height)); }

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
  std::unique_ptr<bench::DamageWatch> screen;
  std::vector<ServerFrames> server;
  QRect viewPixels;  // where the view lies in the window, in its pixels
  int result = 1;
  int movesDone = 0;
  QTimer poll;
  poll.setInterval(PollMs);
  const Clock::time_point opened = Clock::now();
  // Moves begin once the sound has opened (its loading would compete for the processor) and the
  // window has settled; each waits for the last one to end.
  std::function<void()> nextMove = [&] {
    if (log.moves.empty()) {
      const qreal ratio = window.devicePixelRatioF();
      viewPixels = QRect((QPointF(window.view()->mapTo(&window, QPoint(0, 0))) * ratio).toPoint(),
                         (QSizeF(window.view()->size()) * ratio).toSize());
      std::printf("window %dx%d, view %dx%d device pixels\n", window.width(), window.height(), viewPixels.width(),
                  viewPixels.height());
      screen = std::make_unique<bench::DamageWatch>(static_cast<uint32_t>(window.winId()));
      if (!screen->Ok()) {
        std::printf("step_pacing: %s\n", screen->Failure().c_str());
        app.quit();
        return;
      }
    }
    screen->Take();  // what came before the move is not the move's
    log.moves.emplace_back();
    log.recording = true;
    const Qt::Key key = movesDone % 2 == 0 ? Qt::Key_4 : Qt::Key_6;  // left, then right again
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
      std::vector<bench::Damage> view;
      for (const bench::Damage& d : screen->Take())
        if (InView(d, viewPixels)) view.push_back(d);
      server.push_back(bench::FrameStarts(view, FrameGapMs));
      if (++movesDone < moveCount) return nextMove();
      result = Report(log.moves, server);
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
