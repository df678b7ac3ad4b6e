// The game's boxes show paths and names as plain text, and stop waiting for the player once the
// game is ending from outside.
#include <QApplication>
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
