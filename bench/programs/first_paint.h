// Start-up measurement: after the first paint of a widget has gone to the screen, prints the
// time since `start` and ends the process at once (teardown is not part of start-up).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace orvane {

class ExitAfterFirstPaint : public QObject {
 public:
  ExitAfterFirstPaint(QObject* watched, std::chrono::steady_clock::time_point start) : start_(start) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, this, [this] {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        std::printf("first_frame_ms %.2f\n", ms);
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace orvane
