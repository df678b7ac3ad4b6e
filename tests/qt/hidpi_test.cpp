// The game window on a screen scaled by 2: the view drawn at full device resolution and the window
// inside the screen's free area.
#include <QDir>
#include <QScreen>
#include <QtTest>

#include "app/game_window.h"
#include "app/start.h"
#include "flow/game.h"
#include "platform/qt/qt_canvas.h"
#include "testkit/temp_folder.h"

using namespace orvane;

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void viewIsDrawnInDevicePixelsAndTheWindowFitsTheScreen() {
    TempFolder folder;
    const QDir scratch(folder.Path());
    // The shipped data from beside the test, the settings into the scratch folder, so the test
    // leaves no Orvane.ini beside the program.
    ProgramFolders folders = PortableFolders(QCoreApplication::applicationDirPath(), scratch.path());
    folders.game.settings = PortableFolders(scratch.path(), scratch.path()).game.settings;
    Program program(folders);
    program.Begin(Mode::Practice);
    GameWindow& window = program.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 2.0);

    const QImage& picture = window.canvas().Image();
    QCOMPARE(picture.size(), window.view()->size() * 2);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(window.canvas().ScaleWidth(), float(window.view()->width() * 2));
    // The renderers drew the whole device-sized picture: its far corner is not left black.
    QImage shown = window.view()->grab().toImage();
    QCOMPARE(shown.size(), window.view()->size() * 2);
    QVERIFY(shown.pixel(shown.width() * 3 / 4, shown.height() * 3 / 4) != qRgb(0, 0, 0));

    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                                   .arg(window.frameGeometry().x())
                                                                   .arg(window.frameGeometry().y())
                                                                   .arg(window.frameGeometry().width())
                                                                   .arg(window.frameGeometry().height())
                                                                   .arg(area.width())
                                                                   .arg(area.height())));

    // A new frame goes straight into the window's backing store, one device pixel on one, not
    // through the image. (The offscreen screen's grab is the backing store; at this scale it
    // holds only the window's top-left part.)
    program.game().Redraw();
    window.view()->repaint();
    QVERIFY(window.canvas().GridKept());
    QImage stored = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage written = window.canvas().Image().convertToFormat(QImage::Format_RGB32);
    stored.setDevicePixelRatio(1);
    written.setDevicePixelRatio(1);
    const QRect view(window.view()->mapTo(&window, QPoint(0, 0)) * 2, written.size());
    const QRect seen = view & stored.rect();
    QVERIFY(seen.width() > 100 && seen.height() > 100);
    QCOMPARE(stored.copy(seen), written.copy(seen.translated(-view.topLeft())));

    // A resize keeps the canvas in step.
    window.resize(window.width() - 20, window.height() - 10);
    QTRY_COMPARE(window.canvas().Image().size(), window.view()->size() * 2);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
