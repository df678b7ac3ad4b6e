// SIGTERM, SIGINT and SIGHUP sent to this very process, through the handlers the game installs in
// main: they end the game from any state as the close box does. The game window's close saves the
// animation setting, a signal during the title quits without touching a file, one during a box of
// the start-up ends the start-up there, and one during a box in play ends the event loop.
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/game_window.h"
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

bool AnyWindowVisible() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

// A program on a scratch folder, its handlers installed, play begun.
std::unique_ptr<Program> PlayingProgram(const TempFolder& scratch) {
  const QString dir = QString::fromStdString(scratch.Path().string());
  auto program = std::make_unique<Program>(dir, dir);
  program->EndOnTerminationSignals();
  if (!program->Begin(Mode::Practice)) return nullptr;
  return program;
}

// Sends the signal as soon as a modal box is open, and notes that one was.
void SignalWhenABoxOpens(int signalNumber, bool& boxSeen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, signalNumber, &boxSeen] {
    if (!QApplication::activeModalWidget()) return;
    boxSeen = true;
    poll->deleteLater();
    kill(getpid(), signalNumber);
  });
  poll->start(10);
}

// The boxes the start-up can show, each made by what it finds in the scratch folder.
struct StartUpBox {
  const char* name;
  Mode mode;
  std::function<void(const TempFolder&, ProgramFolders&)> arrange;
};

const StartUpBox StartUpBoxes[] = {
    {"folder cannot be made", Mode::Practice,
     [](const TempFolder& dir, ProgramFolders& f) {
       dir.Write("file", "x");
       f.game.settings = dir.File("file/sub");
     }},
    {"damaged progress file", Mode::Tower, [](const TempFolder& dir, ProgramFolders&) { dir.Write("tower", "x"); }},
    {"unreadable progress file", Mode::Tower,
     [](const TempFolder& dir, ProgramFolders&) { std::filesystem::create_directory(dir.File("tower")); }},
    {"settings file not text", Mode::Practice,
     [](const TempFolder& dir, ProgramFolders&) { dir.Write("Orvane.ini", std::string("\0\1\2", 3)); }},
    {"unreadable settings file", Mode::Tower,
     [](const TempFolder& dir, ProgramFolders&) { std::filesystem::create_directory(dir.File("Orvane.ini")); }},
};

}  // namespace

class TerminationSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);  // the test goes on after each close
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
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const auto playing = PlayingProgram(scratch);
    QVERIFY(playing);
    Program& program = *playing;
    QVERIFY(program.window().isVisible());
    program.game().SetAnimation(AnimationSetting::Off());
    QVERIFY(!FileText(dir.filePath("Orvane.ini")).contains("Animation=-1"));
    kill(getpid(), signalNumber);
    QTRY_VERIFY_WITH_TIMEOUT(!program.window().isVisible(), 5000);
    QVERIFY(FileText(dir.filePath("Orvane.ini")).contains("Animation=-1"));
    QVERIFY(program.Ending());
  }

  void signalDuringTheTitleQuitsWithoutAFile() {
    TempFolder scratch;
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    Program program(dir.path(), dir.path());
    program.EndOnTerminationSignals();
    QTimer::singleShot(200, [] { kill(getpid(), SIGTERM); });
    QCOMPARE(program.ShowTitle(), Mode::Quit);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(!program.Begin(Mode::Practice));
  }

  // A signal while a message box waits for an answer: the box goes, then the window.
  void signalDuringAModalBoxClosesBoth() {
    TempFolder scratch;
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const auto playing = PlayingProgram(scratch);
    QVERIFY(playing);
    Program& program = *playing;
    program.game().SetAnimation(AnimationSetting::Level(6));
    QTimer::singleShot(200, [] { kill(getpid(), SIGTERM); });
    QMessageBox box(QMessageBox::Information, "Orvane", "?", QMessageBox::Ok, &program.window());
    box.exec();  // returns when the signal closes it
    QTRY_VERIFY_WITH_TIMEOUT(!program.window().isVisible(), 5000);
    QVERIFY(FileText(dir.filePath("Orvane.ini")).contains("Animation=6"));
  }

  // Each box the start-up can show, each signal: the start-up stops there, every window is closed
  // and nothing is left for an event loop to wait on.
  void signalDuringAStartUpBoxEndsTheStartUp_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("signalNumber");
    const std::pair<const char*, int> kinds[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (int box = 0; box < static_cast<int>(std::size(StartUpBoxes)); ++box)
      for (const auto& [name, number] : kinds) QTest::addRow("%s, %s", StartUpBoxes[box].name, name) << box << number;
  }
  void signalDuringAStartUpBoxEndsTheStartUp() {
    QFETCH(int, box);
    QFETCH(int, signalNumber);
    TempFolder scratch;
    ProgramFolders folders = PortableFolders(QString::fromStdString(scratch.Path().string()),
                                             QString::fromStdString(scratch.Path().string()));
    StartUpBoxes[box].arrange(scratch, folders);
    Program program(folders);
    program.EndOnTerminationSignals();
    bool boxSeen = false;
    SignalWhenABoxOpens(signalNumber, boxSeen);
    QVERIFY(!program.Begin(StartUpBoxes[box].mode));
    QVERIFY(boxSeen);
    QVERIFY(program.Ending());
    QVERIFY(!AnyWindowVisible());
    QCOMPARE(program.Run(), 0);  // returns at once: nothing to wait on
  }

  // A box the game shows during play (a setting that cannot be saved): the signal closes it and the
  // window, and the event loop ends.
  void signalDuringABoxInPlayEndsTheEventLoop() {
    TempFolder scratch;
    const auto playing = PlayingProgram(scratch);
    QVERIFY(playing);
    Program& program = *playing;
    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
      std::filesystem::create_directory(scratch.File("Orvane.ini.lock"));  // no save gets its lock
      SignalWhenABoxOpens(SIGTERM, boxSeen);
      program.game().SetMusicOn(false);
    });
    QCOMPARE(program.Run(), 0);
    QVERIFY(boxSeen);
    QVERIFY(!AnyWindowVisible());
    std::filesystem::remove(scratch.File("Orvane.ini.lock"));
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::TerminationSignalTest)
#include "termination_signal_test.moc"
