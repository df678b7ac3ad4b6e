// The game's boxes show paths and names as plain text, and stop waiting for the player once the
// game is ending from outside.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_desktop.h"

namespace orvane {

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void pathsAreShownAsTheyAre() {
    QtDialogs dialogs;
    const std::string path = "/home/p/<b>bold</b>/Orvane.ini";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text();
      format = box->textFormat();
      box->accept();
    });
    dialogs.Message("Orvane", "設定ファイル「" + path + "」\nを読み込めませんでした。");
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(shown.contains(QString::fromStdString(path)));
    QVERIFY(shown.contains('\n'));
  }

  void questionsKeepYesAsTheDefault() {
    QtDialogs dialogs;
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QCOMPARE(box->textFormat(), Qt::PlainText);
      QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(dialogs.YesNo("Orvane", "<i>登りますか？</i>"));
  }

  // A name pasted into the box keeps its letters, whatever script, and loses control and format
  // characters: nothing the settings file could not hold as a name.
  void nameBoxDropsControlAndFormatCharacters_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("escape sequence") << QString("Bob\x1B[31m") << QString("Bob[31m");
    QTest::newRow("bell and backspace") << QString("A\aB\bC") << QString("ABC");
    QTest::newRow("tab, CR, LF, NUL") << QString::fromUtf16(u"A\tB\rC\nD\0E", 9) << QString("ABCDE");
    QTest::newRow("DEL and C1 controls") << QString::fromUtf16(u"A\u007FB\u0085C\u009BD") << QString("ABCD");
    QTest::newRow("direction override") << QString::fromUtf16(u"\u202Eabc\u202C") << QString("abc");
    QTest::newRow("zero-width and BOM") << QString::fromUtf16(u"山\u200B田\uFEFF") << QString::fromUtf16(u"山田");
    QTest::newRow("letters of any script stay")
        << QString::fromUtf16(u"ﾕｷ José Иван 😀") << QString::fromUtf16(u"ﾕｷ José Иван 😀");
  }
  void nameBoxDropsControlAndFormatCharacters() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QtDialogs dialogs;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(box);
      box->setTextValue(pasted);  // as a paste puts it into the line edit
      box->accept();
    });
    QCOMPARE(QString::fromStdString(dialogs.Input("お名前をどうぞ。", "名前入力")), kept);
  }

  void noBoxWaitsOnceTheGameIsEnding() {
    QtDialogs dialogs;
    dialogs.StopAsking();
    bool boxOpened = false;
    QTimer::singleShot(0, [&] {
      boxOpened = QApplication::activeModalWidget() != nullptr;
      if (auto* box = QApplication::activeModalWidget()) box->close();
    });
    dialogs.Message("Orvane", "保存できませんでした");
    QVERIFY(!dialogs.YesNo("Orvane", "登りますか？"));
    QCOMPARE(dialogs.Input("お名前をどうぞ。", "名前入力"), std::string());
    QCoreApplication::processEvents();
    QVERIFY(!boxOpened);
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::QtDialogsTest)
#include "qt_dialogs_test.moc"
