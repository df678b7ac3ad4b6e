// SIGTERM, SIGINT and SIGHUP sent to this very process, through the handlers the game installs in
// main: they close the windows as the close box does, so the game window's close saves the
// animation setting, and a signal during the title quits without touching a file.
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/game_window.h"
#include "app/shutdown.h"
#include "app/start.h"
#include "app/title_window.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

QByteArray FileText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TerminationSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);  // the test goes on after each close
    CloseAllWindowsOnTerminationSignals(this);
  }

  void signalClosesTheGameWindowAndTheSettingIsSaved_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void signalClosesTheGameWindowAndTheSettingIsSaved() {
    QFETCH(int, signalNumber);
    TempFolder scratch;
    const QDir dir(scratch.Path());
    Program program(dir.path(), dir.path());
    program.Begin(Mode::Practice);
    QVERIFY(program.window().isVisible());
    program.game().SetAnimation(AnimationSetting::Off());
    QVERIFY(!FileText(dir.filePath("Orvane.ini")).contains("Animation=-1"));
    kill(getpid(), signalNumber);
    QTRY_VERIFY_WITH_TIMEOUT(!program.window().isVisible(), 5000);
    QVERIFY(FileText(dir.filePath("Orvane.ini")).contains("Animation=-1"));
  }

  void signalDuringTheTitleQuitsWithoutAFile() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    Program program(dir.path(), dir.path());
    QTimer::singleShot(200, [] { kill(getpid(), SIGTERM); });
    QCOMPARE(program.ShowTitle(), Mode::Quit);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }

  // A signal while a message box waits for an answer: the box goes, then the window.
  void signalDuringAModalBoxClosesBoth() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    Program program(dir.path(), dir.path());
    program.Begin(Mode::Practice);
    program.game().SetAnimation(AnimationSetting::Level(6));
    QTimer::singleShot(200, [] { kill(getpid(), SIGTERM); });
    QMessageBox box(QMessageBox::Information, "Orvane", "?", QMessageBox::Ok, &program.window());
    box.exec();  // returns when the signal closes it
    QTRY_VERIFY_WITH_TIMEOUT(!program.window().isVisible(), 5000);
    QVERIFY(FileText(dir.filePath("Orvane.ini")).contains("Animation=6"));
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::TerminationSignalTest)
#include "termination_signal_test.moc"
