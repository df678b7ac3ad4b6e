// A save that meets another running game's lock on the settings file: the game window keeps
// painting while the save waits, the save gives up after the wait and says why, and a termination
// signal ends the game within a second from the wait.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/game_window.h"
#include "app/start.h"
#include "files/file_lock.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

constexpr int SignalAfterMilliseconds = 300;
constexpr int EndWithinMilliseconds = 1000;

// Another process's lock, as flock sees it: a descriptor of its own on the lock file.
class HeldElsewhere {
 public:
  explicit HeldElsewhere(const std::string& path)
      : fd_(open(LockPathOf(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
  ~HeldElsewhere() { close(fd_); }
  bool Held() const { return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Answers every box that opens and keeps its text.
class BoxCloser : public QObject {
 public:
  BoxCloser() {
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->accept();
      }
    });
    poll_.start(10);
  }
  QStringList texts;

 private:
  QTimer poll_;
};

}  // namespace

class LockWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void init() {
    scratch_ = std::make_unique<TempFolder>();
    scratch_->Write("Orvane.ini", "[Orvane]\r\nAnimation=3\r\n");
    const QString dir = QString::fromStdString(scratch_->Path().string());
    program_ = std::make_unique<Program>(dir, dir);
    program_->EndOnTerminationSignals();
    QVERIFY(program_->Begin(Mode::Practice));
    held_ = std::make_unique<HeldElsewhere>(scratch_->File("Orvane.ini"));
    QVERIFY(held_->Held());
  }
  void cleanup() {
    program_.reset();
    held_.reset();
    scratch_.reset();
  }

  void windowPaintsWhileASaveWaitsForTheLock() {
    BoxCloser boxes;
    PaintCounter counter(program_->window().view());
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, program_->window().view(), [this] { program_->window().view()->update(); });
    repaint.start(20);
    QElapsedTimer waited;
    waited.start();
    program_->game().SetMusicOn(false);
    QVERIFY2(waited.elapsed() >= LockWaitMilliseconds / 2, "the save did not wait for the lock");
    // A frozen window gets no paint at all while the save waits.
    QVERIFY2(counter.paints >= 10, qPrintable(QString::number(counter.paints)));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("ほかに起動している Orvane が使っています"), qPrintable(boxes.texts[0]));
    QCOMPARE(scratch_->Read("Orvane.ini"), std::string("[Orvane]\r\nAnimation=3\r\n"));
    QVERIFY(program_->window().isVisible());
  }

  void terminationSignalEndsTheGameFromTheWait() {
    QTimer::singleShot(SignalAfterMilliseconds, [] { kill(getpid(), SIGTERM); });
    QElapsedTimer waited;
    waited.start();
    program_->game().SetMusicOn(false);
    const qint64 ended = waited.elapsed();
    QVERIFY2(ended < SignalAfterMilliseconds + EndWithinMilliseconds, qPrintable(QString::number(ended)));
    QVERIFY(program_->Ending());
    QVERIFY(!program_->window().isVisible());
    QCOMPARE(scratch_->Read("Orvane.ini"), std::string("[Orvane]\r\nAnimation=3\r\n"));
  }

 private:
  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<HeldElsewhere> held_;
};

}  // namespace orvane

QTEST_MAIN(orvane::LockWaitTest)
#include "lock_wait_test.moc"
