/*
 * Checks the ranking window against the settings file it is filled from: fixed captions and a size
 * that scales with DPI, times and names read through LoadRanking after WriteRankingDefaults, names
 * shown as plain text and cut with an ellipsis, and keyboard focus going back to the game window
 * when the table closes. Cells are found by object name, so each check depends on the window
 * naming its labels "timeN" and "nameN". Every case that reads settings gets its own temporary
 * folder.
 */
#include <QDir>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include "app/ranking_window.h"
#include "files/settings_file.h"
#include "flow/records.h"
#include "testkit/temp_folder.h"

namespace orvane {

class RankingWindowTest : public QObject {
  Q_OBJECT

 private:
  // A missing label gives a text naming it instead of a null dereference, so the comparison fails
  // with a readable value.
  QString Text(const RankingWindow& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
  }
  // The tooltip as the player reads it: Qt shows a tooltip that looks like markup as rich text.
  QString ToolTipAsShown(const RankingWindow& w, const QString& name) {
    // A tooltip that Qt would take for markup is parsed as HTML first, so raw markup such as "<b>"
    // would lose its tags and not match the typed name; only a tooltip that shows the name
    // literally passes.
    const QString tip = w.findChild<QLabel*>(name)->toolTip();
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
  }

 private slots:
  void captionLabelsAndFixedSize() {
    RankingWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("ランキング表"));
    QCOMPARE(Text(w, "dimension0"), QStringLiteral("２次元"));
    QCOMPARE(Text(w, "dimension2"), QStringLiteral("４次元"));
    QCOMPARE(Text(w, "grade0"), QStringLiteral("初級"));
    QCOMPARE(Text(w, "grade3"), QStringLiteral("特級"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QSize fixed = RankingWindow::ClientSize(w.logicalDpiX(), w.logicalDpiY());
    QCOMPARE(w.minimumSize(), fixed);
    QCOMPARE(w.maximumSize(), fixed);
    // Both sizes scale exactly with DPI: doubling 96 to 192 doubles 337x159 to 674x318.
    QCOMPARE(RankingWindow::OuterSize(96, 96), QSize(337, 159));
    QCOMPARE(RankingWindow::OuterSize(192, 192), QSize(674, 318));
  }

  void defaultsFromAnEmptyFileAndAFilledCell() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    QVERIFY(dir.exists());
    SettingsFile ini;
    ini.SetFolder(dir.path().toStdString());
    // 95 seconds, which the window shows in cell time7 as 1:35 (1 minute, 35 seconds).
    QVERIFY(ini.Write("Orvane", "Time23", "95").ok());
    QVERIFY(ini.Write("Orvane", "Name23", "山田<b>太郎</b>").ok());

    RankingWindow w;
    QVERIFY(WriteRankingDefaults(ini).ok());  // as the game does when it opens the table
    w.Fill(LoadRanking(ini));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Text(w, "time7"), QStringLiteral("1:35"));
    // Shown as typed, not as markup (cut with "…" where the cell is too narrow for it).
    const QString name7 = Text(w, "name7");
    // Whether the name fits depends on the font, so either the whole name or a prefix ending in
    // U+2026 is accepted.
    QVERIFY2(name7 == QStringLiteral("山田<b>太郎</b>") ||
                 (name7.endsWith(QChar(0x2026)) && QStringLiteral("山田<b>太郎</b>").startsWith(name7.chopped(1))),
             qPrintable(name7));
    QCOMPARE(ToolTipAsShown(w, "name7"), QStringLiteral("山田<b>太郎</b>"));
    QCOMPARE(w.findChild<QLabel*>("name7")->textFormat(), Qt::PlainText);
    QVERIFY(w.findChild<QLabel*>("time7")->alignment() & Qt::AlignRight);
    QCOMPARE(Text(w, "time0"), QStringLiteral("60:00"));
    QCOMPARE(Text(w, "name11"), QStringLiteral("Pellion"));
    // The defaults were written back for the next run.
    QCOMPARE(ini.Read("Orvane", "Name11", "x"), std::string("Pellion"));
    // Filling again replaces the shown values: 61 seconds appears in time11 as 1:01.
    QVERIFY(ini.Write("Orvane", "Time33", "61").ok());
    w.Fill(LoadRanking(ini));
    QCOMPARE(Text(w, "time11"), QStringLiteral("1:01"));
  }

  void longNamesAreCutAndWholeInThePlainTextTooltip() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    SettingsFile ini;
    ini.SetFolder(dir.path().toStdString());
    const QString longName = QStringLiteral("とても長い名前の<i>プレーヤー</i>  &amp; friends of the maze");
    QVERIFY(ini.Write("Orvane", "Name10", longName.toStdString()).ok());
    QVERIFY(ini.Write("Orvane", "Name11", "Bo").ok());
    RankingWindow w;
    w.Fill(LoadRanking(ini));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* cell = w.findChild<QLabel*>("name0");
    QVERIFY(cell->text().endsWith(QChar(0x2026)));
    // The shortened text must fit inside the label's contents rectangle.
    QVERIFY(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->contentsRect().width());
    QCOMPARE(ToolTipAsShown(w, "name0"), longName);
    QCOMPARE(Text(w, "name1"), QStringLiteral("Bo"));  // short names stay whole
    QCOMPARE(ToolTipAsShown(w, "name1"), QStringLiteral("Bo"));
  }

  void escapeClosesAndTheGameWindowGetsTheKeysBack() {
    QWidget game;
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    auto* w = new RankingWindow(&game);
    // Made a separate top-level window so it can be activated on its own while still being owned
    // by the game widget.
    w->setWindowFlag(Qt::Window);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    // Activation changes come from the window system later, so this retries until the game is
    // active again.
    QTRY_COMPARE(QApplication::activeWindow(), &game);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->close();  // the close box
    QTRY_COMPARE(QApplication::activeWindow(), &game);
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::RankingWindowTest)
#include "ranking_window_test.moc"
