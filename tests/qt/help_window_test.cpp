// The help page and the links where the desktop cannot open them: a game window with a shell
// that refuses everything, as on a desktop with no browser and no mail program.
#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include "about/maker.h"
#include "app/about_window.h"
#include "app/address_box.h"
#include "app/game_window.h"
#include "app/help_window.h"
#include "flow/game.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_shell.h"
#include "testkit/game_fakes.h"
#include "testkit/project_version.h"
#include "testkit/temp_folder.h"

using namespace orvane;

class HelpWindowTest : public QObject {
  Q_OBJECT

 private:
  struct Rig {
    explicit Rig(const QString& dir)
        : window(canvas, shell, QIcon()),
          game(fakes.Ports(canvas, window), GameFolders{dir.toStdString(), "", dir.toStdString(), dir.toStdString(),
                                                        QDir(dir).filePath("orvane.html").toStdString()}) {
      shell.accepts = false;
      window.Attach(&game);
      game.Startup();
      game.ChooseMode(Mode::Practice);
      window.show();
      game.Begin();
    }
    GameFakes fakes;
    FakeShell& shell = fakes.shell;  // the name the tests use
    QtCanvas canvas{1, 1};
    GameWindow window;
    Game game;
  };

  // "ヘルプ" in the "ヘルプ" menu.
  static QAction* HelpItem(GameWindow& window) { return window.menu("ヘルプ")->actions().first(); }
  static QStringList Fields(QDialog* box) {
    QStringList texts;
    for (QLineEdit* field : box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) texts << field->text();
    return texts;
  }
  static QDialog* OpenAddressBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible() && !Fields(box).isEmpty()) return box;
    return nullptr;
  }

 private slots:
  // The desktop's opener is there but has nothing behind it (it says "no method available" and
  // exits with an error): that is a failure, seen once the opener ends; one that succeeds is not.
  void anOpenerThatGivesUpIsAFailure() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    const auto opener = [&](int status) {
      QFile script(dir.filePath("xdg-open"));
      QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
      script.write(QStringLiteral("#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit %1\n")
                       .arg(status)
                       .toUtf8());
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ":" + path);
    const std::string page = dir.filePath("page.html").toStdString();
    QFile(QString::fromStdString(page)).open(QIODevice::WriteOnly);
    for (const auto& [status, fails] : {std::pair{3, true}, std::pair{0, false}}) {
      opener(status);
      QtShell shell;
      bool failed = false;
      shell.Open(page, [&failed] { failed = true; });
      QCOMPARE(failed, false);  // not known yet: the opener runs on
      QTest::qWait(fails ? 0 : 500);
      QTRY_COMPARE(failed, fails);
    }
    bool missing = false;
    QtShell().Open(dir.filePath("missing.html").toStdString(), [&missing] { missing = true; });
    QVERIFY(missing);  // nothing to open: at once
    qputenv("PATH", path);
  }

  void refusedPageOpensInTheGamesOwnWindow() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("orvane.html"),
                        QDir(dir.path()).filePath("orvane.html")));
    Rig rig(dir.path());
    HelpItem(rig.window)->trigger();
    QCOMPARE(rig.shell.opened.size(), size_t{1});  // the desktop was asked first
    HelpWindow* page = rig.window.helpWindow();
    QVERIFY(page && page->isVisible());
    const QString text = page->browser()->toPlainText();
    QVERIFY2(text.contains("Orvane ヘルプ") && text.contains("テンキー"), qPrintable(text.left(200)));

    // A link out of the page goes to the desktop; refused there too, its address is shown to copy.
    emit page->browser()->anchorClicked(QUrl("https://example.org/orvane"));
    QCOMPARE(rig.shell.opened.back(), std::string("https://example.org/orvane"));
    QDialog* box = OpenAddressBox();
    QVERIFY(box);
    QCOMPARE(Fields(box), QStringList{"https://example.org/orvane"});
    box->close();

    // Escape closes the page and gives the keyboard back to the game.
    QTest::keyClick(page->browser(), Qt::Key_Escape);
    QVERIFY(!page->isVisible());
  }

  void missingPageIsSaidInTheWindow() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    Rig rig(dir.path());
    HelpItem(rig.window)->trigger();
    HelpWindow* page = rig.window.helpWindow();
    QVERIFY(page && page->isVisible());
    QVERIFY(page->browser()->toPlainText().contains("ヘルプのページが見つかりません"));
    QVERIFY(page->browser()->toPlainText().contains(QDir(dir.path()).filePath("orvane.html")));
  }

  void aboutMailLinkShowsAddressAndSubjectToCopy() {
    FakeShell shell;
    shell.accepts = false;
    AboutWindow about(shell, QIcon());
    about.Present("Orvane", false);
    const QString subject = QString("OrvaneVersion ") + ProjectVersion;
    about.OpenLink("mailto:maker@example.org?subject=" + subject);
    QDialog* box = OpenAddressBox();
    QVERIFY(box);
    QCOMPARE(Fields(box), (QStringList{"maker@example.org", subject}));
    box->close();
    shell.accepts = true;
    about.OpenLink("https://example.org/");
    QVERIFY(!OpenAddressBox());  // opened by the desktop: nothing else shows

    // A mail link with no address is not handed to the desktop: the box shows the subject alone.
    about.OpenLink("mailto:?subject=" + subject);
    QCOMPARE(shell.opened.back(), std::string("https://example.org/"));
    box = OpenAddressBox();
    QVERIFY(box);
    QCOMPARE(Fields(box), QStringList{subject});
    QVERIFY(box->findChild<QLabel*>("note")->text().startsWith("メールの宛先は設定されていません。"));
    box->close();
  }

  // A game built without a home page: the About box's home link opens the help page, through the
  // desktop first and in the game's own window where the desktop refuses it.
  void homeLinkWithoutHomePageOpensTheHelpPage() {
    if (!ConfiguredAddresses.homePage.empty()) QSKIP("this build has a home page");
    TempFolder scratch;
    const QDir dir(scratch.Path());
    Rig rig(dir.path());
    rig.window.menu("ヘルプ")->actions().last()->trigger();  // "バージョン情報"
    AboutWindow* about = rig.window.aboutWindow();
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(about->findChild<QLabel*>("homeLink"), Qt::LeftButton);
    QCOMPARE(rig.shell.opened, std::vector<std::string>{dir.filePath("orvane.html").toStdString()});
    QVERIFY(rig.window.helpWindow() && rig.window.helpWindow()->isVisible());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
