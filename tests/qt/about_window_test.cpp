// Smoke tests of the About box: what it shows, where, the links and how it closes.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <fstream>

#include "app/about_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_shell.h"
#include "testkit/project_version.h"
#include "testkit/temp_folder.h"

namespace orvane {

// Each slot builds its own Box, so every test starts from a freshly presented window.
class AboutWindowTest : public QObject {
  Q_OBJECT

  static QString Asset(const char* name) { return QCoreApplication::applicationDirPath() + "/" + name; }

  // The default addresses for Box: a home page and a mail address, both non-empty.
  static constexpr MakerAddresses Addresses{"https://orvane.test/", "maker@orvane.test"};

  // FakeShell records every opened target in `opened`. It is declared before the window because
  // members are built in declaration order and the window takes the shell in its constructor.
  struct Box {
    FakeShell shell;
    AboutWindow window;
    explicit Box(MakerAddresses addresses = Addresses)
        : window(shell, QIcon(Asset("orvane_icon.svg")), nullptr, addresses) {
      // Present with false shows the window without the beta mark; passing true shows it.
      window.Present("Orvane", false);
    }
    QLabel* Label(const char* name) { return window.findChild<QLabel*>(name); }
    QPushButton* Ok() { return window.findChild<QPushButton*>("okButton"); }
    // Sends a buttonless mouse move at (3,3) inside w directly to w, which is what the hover
    // handling reacts to.
    void MoveOver(QWidget* w) {
      QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    }
  };

 private slots:
  // The size is given in twips and converted as (twips·dpi + 720)/1440, rounding to nearest; at 96
  // dpi, 2535 twips gives 169 px.
  void showsNameVersionIconCentred() {
    Box b;
    QCOMPARE(b.window.windowTitle(), QString("バージョン情報"));
    QVERIFY(b.window.isVisible());
    QVERIFY(!b.window.isModal());
    QCOMPARE(b.Label("appName")->text(), QString("Orvane"));
    QCOMPARE(b.Label("versionText")->text(), QString("Version ") + ProjectVersion);
    QCOMPARE(b.Label("makerName")->text(), QString("Pellion"));
    QCOMPARE(b.Label("mailLink")->text(), QString("Send Mail "));
    QCOMPARE(b.Label("homeLink")->text(), QString("Visit Home Page"));
    QVERIFY(!b.Label("betaMark")->isVisible());
    QVERIFY(!b.Label("iconPicture")->pixmap().isNull());
    const int dpi = b.window.logicalDpiX();
    QCOMPARE(b.window.width(), (2535 * dpi + 720) / 1440);
    QCOMPARE(b.window.height(), (3315 * dpi + 720) / 1440);
    const QPoint centre = b.window.screen()->geometry().center();
    const QPoint offset = b.window.frameGeometry().center() - centre;  // the outer box is centred
    // Up to 4 px of rounding is allowed between the frame centre and the screen centre.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));

    b.window.Present("Orvane", true);  // shown again while open: filled again, beta mark shown
    QVERIFY(b.Label("betaMark")->isVisible());
  }

  // Only one link is framed and bold at a time. Moving over the maker's name leaves that state
  // alone; moving over OK or the window background clears it.
  void hoverMovesFrameAndBold() {
    Box b;
    b.MoveOver(b.Label("homeLink"));
    QVERIFY(b.window.Frames().homeFrameVisible);
    QVERIFY(b.Label("homeLink")->font().bold());
    b.MoveOver(b.Label("mailLink"));
    QVERIFY(b.window.Frames().mailFrameVisible && !b.window.Frames().homeFrameVisible);
    QVERIFY(b.Label("mailLink")->font().bold() && !b.Label("homeLink")->font().bold());
    b.MoveOver(b.Label("makerName"));  // the maker's name: nothing changes
    QVERIFY(b.window.Frames().mailFrameVisible);
    b.MoveOver(b.Ok());
    QVERIFY(!b.window.Frames().mailFrameVisible && !b.Label("mailLink")->font().bold());
    b.MoveOver(b.Label("homeLink"));
    b.MoveOver(&b.window);
    QVERIFY(!b.window.Frames().homeFrameVisible && !b.Label("homeLink")->font().bold());
  }

  // Press sinks the mail frame and release raises it again and opens the mail, so mail is opened
  // first and the home page second; the subject carries the program version.
  void linksOpenHomePageAndMail() {
    Box b;
    QTest::mousePress(b.Label("mailLink"), Qt::LeftButton);
    QCOMPARE(b.window.Frames().mailFrame, MailFrameSunken);
    QTest::mouseRelease(b.Label("mailLink"), Qt::LeftButton);
    QCOMPARE(b.window.Frames().mailFrame, MailFrameRaised);
    QTest::mouseClick(b.Label("homeLink"), Qt::LeftButton);
    QTest::mouseClick(b.Label("homeLink"), Qt::RightButton);  // not a click: frames only
    const std::vector<std::string> expected{
        std::string("mailto:maker@orvane.test?subject=OrvaneVersion ") + ProjectVersion, "https://orvane.test/"};
    QCOMPARE(b.shell.opened, expected);
  }

  // Without a home page the home link asks for the game's help page (the game window opens it),
  // and nothing goes to the desktop.
  void homeLinkWithoutHomePageAsksForTheHelpPage() {
    // An empty home page string turns the home link into a help request instead of a shell open.
    Box b(MakerAddresses{"", "maker@orvane.test"});
    QSignalSpy helpWanted(&b.window, &AboutWindow::helpPageWanted);
    QTest::mouseClick(b.Label("homeLink"), Qt::LeftButton);
    QCOMPARE(helpWanted.count(), 1);
    QVERIFY(b.shell.opened.empty());
    // The frame is raised again after the click completes.
    QCOMPARE(b.window.Frames().homeFrame, HomeFrameRaised);
  }

  // The zero-delay timer fires inside the message box's own modal loop, so it reads the box and
  // accepts it; if no modal box appears, text stays empty and the compare fails.
  void okRightButtonShowsMessageLeftButtonCloses() {
    Box b;
    QString text, title;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        title = box->windowTitle();
        box->accept();
      }
    });
    QTest::mouseClick(b.Ok(), Qt::RightButton);
    // The right button on OK shows this message and leaves the window open; only the left button
    // closes it.
    QCOMPARE(text, QString("Version 9 Corvel"));
    QCOMPARE(title, QString("バージョン情報表示フォーム"));
    QVERIFY(b.window.isVisible());
    QTest::mouseClick(b.Ok(), Qt::LeftButton);
    QVERIFY(!b.window.isVisible());
  }

  void enterAndEscapeClose() {
    // A new Box is needed for each key because the first key closes the window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      Box b;
      QTest::keyClick(&b.window, key);
      QVERIFY(!b.window.isVisible());
    }
  }

  // Links go out as URLs; local documents as absolute file URLs, whatever their names hold.
  void shellTargets() {
    QCOMPARE(QtShell::TargetUrl("https://orvane.example.org/"), QUrl("https://orvane.example.org/"));
    const std::string subject = std::string("OrvaneVersion ") + ProjectVersion;
    const QUrl mail = QtShell::TargetUrl("mailto:pellion@example.org?subject=" + subject);
    QCOMPARE(mail.scheme(), QString("mailto"));
    QCOMPARE(QUrlQuery(mail).queryItemValue("subject"), QString::fromStdString(subject));

    TempFolder scratch;
    const QDir dir(scratch.Path());
    // A name full of shell characters must come back verbatim as a local file path. The file is
    // written first because a missing file yields an empty URL.
    const QString odd = dir.filePath("help;rm -rf x&.html");
    std::ofstream(odd.toStdString()) << "<html></html>";
    const QUrl page = QtShell::TargetUrl(odd.toStdString());
    QVERIFY(page.isLocalFile());
    QCOMPARE(page.toLocalFile(), odd);
    // Both a missing file and an empty target give an empty URL.
    QVERIFY(QtShell::TargetUrl(dir.filePath("missing.html").toStdString()).isEmpty());
    QVERIFY(QtShell::TargetUrl("").isEmpty());

    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());  // a relative name is taken from the working directory
    const QUrl relative = QtShell::TargetUrl("help;rm -rf x&.html");
    // The working directory is restored before the compare, so a failing check cannot leave it
    // changed.
    QDir::setCurrent(before);
    QCOMPARE(relative.toLocalFile(), odd);
  }

  void pictureAssetsLoad() {
    QSvgRenderer tower(Asset("tower_button.svg"));
    QVERIFY(tower.isValid());
    // The tower button picture must load at its default size of 48 by 69.
    QCOMPARE(tower.defaultSize(), QSize(48, 69));
    QVERIFY(QSvgRenderer(Asset("orvane_icon.svg")).isValid());
  }
};

}  // namespace orvane

// QTEST_MAIN creates the QApplication and runs the private slots; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(orvane::AboutWindowTest)
#include "about_window_test.moc"
