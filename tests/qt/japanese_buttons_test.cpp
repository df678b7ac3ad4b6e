// Qt's own Japanese translation is loaded at start: the standard buttons of the game's message
// and name boxes read はい/いいえ and OK/キャンセル.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/start.h"

using namespace orvane;

class JapaneseButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void standardButtonsAreJapanese() {
    Program program(QCoreApplication::applicationDirPath(), QDir::tempPath());
    QMessageBox question(QMessageBox::Question, "Orvane", "登りますか？", QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(question.button(QMessageBox::Yes)->text().startsWith("はい"),
             qPrintable(question.button(QMessageBox::Yes)->text()));
    QVERIFY(question.button(QMessageBox::No)->text().startsWith("いいえ"));

    QInputDialog name;
    name.show();
    auto* buttons = name.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text().remove('&'), QString("OK"));
    QVERIFY(buttons->button(QDialogButtonBox::Cancel)->text().startsWith("キャンセル"));
  }
};

QTEST_MAIN(JapaneseButtonsTest)
#include "japanese_buttons_test.moc"
