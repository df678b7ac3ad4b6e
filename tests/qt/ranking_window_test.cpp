#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ranking_window.h"
#include "files/settings_file.h"
#include "flow/records.h"

namespace orvane {

class RankingWindowTest : public QObject {
  Q_OBJECT

 private:
  QString Text(const RankingWindow& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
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
    QCOMPARE(RankingWindow::OuterSize(96, 96), QSize(337, 159));
    QCOMPARE(RankingWindow::OuterSize(192, 192), QSize(674, 318));
  }

  void defaultsFromAnEmptyFileAndAFilledCell() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsFile ini;
    ini.SetFolder(dir.path().toStdString());
    QVERIFY(ini.Write("Orvane", "Time23", "95"));
    QVERIFY(ini.Write("Orvane", "Name23", "山田<b>太郎</b>"));

    RankingWindow w;
    w.Fill(LoadRanking(ini));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Text(w, "time7"), QStringLiteral("1:35"));
    QCOMPARE(Text(w, "name7"), QStringLiteral("山田<b>太郎</b>"));  // shown as typed, not as markup
    QCOMPARE(w.findChild<QLabel*>("name7")->textFormat(), Qt::PlainText);
    QVERIFY(w.findChild<QLabel*>("time7")->alignment() & Qt::AlignRight);
    QCOMPARE(Text(w, "time0"), QStringLiteral("60:00"));
    QCOMPARE(Text(w, "name11"), QStringLiteral("Pellion"));
    // The defaults were written back for the next run.
    QCOMPARE(ini.Read("Orvane", "Name11", "x"), std::string("Pellion"));
    QCOMPARE(ini.Write("Orvane", "Time33", "61"), true);
    w.Fill(LoadRanking(ini));
    QCOMPARE(Text(w, "time11"), QStringLiteral("1:01"));
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::RankingWindowTest)
#include "ranking_window_test.moc"
