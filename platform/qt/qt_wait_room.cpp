#include "platform/qt/qt_wait_room.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace orvane {
namespace {

bool IsPlayerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
  }
}

// Holds off the player's input and the windows' closes while a wait runs, on every object of the
// application. Once the program is ending nothing is held: its own closes must go through.
class InputHold : public QObject {
 public:
  explicit InputHold(const QtWaitRoom& room) : room_(room) { qApp->installEventFilter(this); }
  ~InputHold() override { qApp->removeEventFilter(this); }

  // The closes asked for during the wait, now that it is over.
  void CloseHeldWindows() {
    for (const QPointer<QWidget>& window : closes_)
      if (window) QTimer::singleShot(0, window, [w = window] { w->close(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (room_.Stopped()) return false;
    if (event->type() == QEvent::Close) {
      auto* window = qobject_cast<QWidget*>(watched);
      if (!window || !window->isWindow()) return false;
      closes_.emplace_back(window);
      event->ignore();
      return true;
    }
    return IsPlayerInput(event->type());
  }

 private:
  const QtWaitRoom& room_;
  std::vector<QPointer<QWidget>> closes_;
};

}  // namespace

WaitRoom::Outcome QtWaitRoom::WaitToRead(int descriptor, std::chrono::milliseconds limit) {
  if (stopped_) return Outcome::Ending;
  QEventLoop loop;
  QSocketNotifier ready(descriptor, QSocketNotifier::Read);
  QTimer timeUp;
  timeUp.setSingleShot(true);
  QObject::connect(&ready, &QSocketNotifier::activated, &loop, [&loop] { loop.exit(int(Outcome::Ready)); });
  QObject::connect(&timeUp, &QTimer::timeout, &loop, [&loop] { loop.exit(int(Outcome::TimedOut)); });
  Outcome outcome = Outcome::TimedOut;
  {
    InputHold hold(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop* outer = std::exchange(running_, &loop);
    timeUp.start(limit);
    // A loop the application already told to exit returns at once: the caller then finds its
    // descriptor not ready and goes on without the lock.
    outcome = static_cast<Outcome>(loop.exec());
    running_ = outer;
    QApplication::restoreOverrideCursor();
    if (!stopped_) hold.CloseHeldWindows();
  }
  return stopped_ ? Outcome::Ending : outcome;
}

void QtWaitRoom::StopWaiting() {
  stopped_ = true;
  if (running_) running_->exit(int(Outcome::Ending));
}

}  // namespace orvane
