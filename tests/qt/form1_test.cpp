// Smoke tests of the real windows, headless: start-up, keys, menus, layout, animation queueing.
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "app/form1.h"
#include "app/start.h"
#include "app/title_window.h"
#include "flow/game.h"

using namespace orvane;

// Each slot starts a Program in its own temporary folder, and cleanup destroys both after every
// slot.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<Program> program_;

  // The scratch folder becomes the working directory, and the two pictures are copied into it
  // before the program starts; mode 0 is practice and 1 the tower.
  void Start(int mode) {
    scratch_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(scratch_->path());
    for (const char* picture : {"orvane_icon.svg", "tower_button.svg"})
      QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(picture), QDir(scratch_->path()).filePath(picture));
    // Settings go to the scratch folder too, so no test leaves a file beside the program.
    program_ = std::make_unique<Program>(scratch_->path(), scratch_->path());
    program_->Begin(mode);
  }
  Game& game() { return program_->game(); }
  Form1& form() { return program_->form(); }
  void Finish() {
    while (game().Animating()) game().AdvanceFrame();
  }

 private slots:
  // The program is reset before the folder, so it is gone before the folder is removed.
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  // The position label offsets world coordinates by four and updates only after the animation, so
  // it shows 1,0,0,0 once the step has finished.
  void practiceKeypadFiveStepsForward() {
    Start(0);
    QCOMPARE(form().windowTitle(), QString("4次元迷路： ブランク"));
    QCOMPARE(form().positionLabel()->text(), QString("現在地は 0,0,0,0"));
    QTest::keyClick(&form(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(game().world().Pos, (Vec4{5, 4, 4, 4}));
    QTRY_VERIFY_WITH_TIMEOUT(!game().Animating(), 2000);  // paced by the window's timer
    QCOMPARE(form().positionLabel()->text(), QString("現在地は 1,0,0,0"));
    // Only the keypad digit steps.
    QTest::keyClick(&form(), Qt::Key_5);  // the main-row digit does nothing
    QCOMPARE(game().world().Pos, (Vec4{5, 4, 4, 4}));
  }

  void keyDuringAnimationRunsOnceAfterIt() {
    Start(0);
    // Extra keys pressed during an animation collapse into one step run afterwards, so three
    // presses end at x = 6, not 7.
    game().mnuAnimation_Click(7);  // 64 frames
    QTest::keyClick(&form(), Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(game().Animating());
    QTest::keyClick(&form(), Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&form(), Qt::Key_5, Qt::KeypadModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!game().Animating(), 5000);
    QCOMPARE(game().world().Pos, (Vec4{6, 4, 4, 4}));
  }

  // With no grade chosen yet, the repeat command leaves the maze and the title unchanged.
  void repeatBeforeAnyGradeDoesNothing() {
    Start(0);
    QAction* f6 = form().action("同じ条件でもう一度");
    QVERIFY(f6);
    const auto maze = game().world().Maze;
    f6->trigger();
    QCOMPARE(game().world().Maze, maze);
    QCOMPARE(form().windowTitle(), QString("4次元迷路： ブランク"));
  }

  void threeDimensionalIntermediateFromTheMenu() {
    Start(0);
    QMenu* dim3 = form().menu("3次元");
    QVERIFY(dim3);
    // The menu's items are looked for only after aboutToShow has been emitted.
    emit dim3->aboutToShow();
    QAction* grade = nullptr;
    for (QAction* a : dim3->actions())
      if (a->text() == "中級") grade = a;
    QVERIFY(grade);
    grade->trigger();
    // Choosing intermediate in 3-D sets DimLevel 2 and Difficulty 3, and the clear panel stays
    // hidden.
    QCOMPARE(game().world().DimLevel, int16_t{2});
    QCOMPARE(game().world().Difficulty, int16_t{3});
    QCOMPARE(form().windowTitle(), QString("3次元迷路：難易度 中級"));
    QVERIFY(!form().clearPanel()->isVisible());
  }

  // In the tower, floor one is shown in the title and the create menu is disabled.
  void towerStartsAtFloorOneWithCreateDisabled() {
    Start(1);
    QCOMPARE(form().windowTitle(), QString("5rodi：1階"));
    QMenu* create = form().menu("作成");
    QVERIFY(create);
    QVERIFY(!create->isEnabled());
  }

  // The switch happens at an outer width of exactly 6390 twips. At that width the goal caption and
  // the long position label show; one pixel narrower hides the caption and shortens the label.
  void wideAndNarrowArrangement() {
    Start(0);
    form().show();
    const int frame = form().frameGeometry().width() - form().width();
    const double tpp = 1440.0 / form().logicalDpiX();
    // 6390 twips is 426 px at 96 dpi: the outer width decides.
    form().resize(static_cast<int>(6390 / tpp) - frame, form().height());
    QTRY_VERIFY(form().goalCaption()->isVisibleTo(&form()));
    QVERIFY(form().positionLabel()->text().startsWith("現在地は "));
    form().resize(static_cast<int>(6390 / tpp) - frame - 1, form().height());
    QTRY_VERIFY(!form().goalCaption()->isVisibleTo(&form()));
    QVERIFY(!form().positionLabel()->text().startsWith("現在地は "));
  }

  void minimumSizeIsKept() {
    Start(0);
    form().show();
    form().resize(50, 50);
    const double tpp = 1440.0 / form().logicalDpiX();
    // A minimum outer size of 2775 by 3960 twips is held, allowing one pixel's worth of twips for
    // rounding.
    QTRY_VERIFY(form().frameGeometry().height() * tpp >= 3960 - tpp);
    QVERIFY(form().frameGeometry().width() * tpp >= 2775 - tpp);
  }

  // Closing the title reports -1; Return chooses 1, sent only after the window is exposed.
  void titleCloseBoxMeansQuitAndEnterChoosesTheTower() {
    {
      TitleWindow title{QIcon(), QString()};
      int mode = -2;
      connect(&title, &TitleWindow::chosen, [&](int m) { mode = m; });
      title.show();
      title.close();
      QCOMPARE(mode, -1);
    }
    {
      TitleWindow title{QIcon(), QString()};
      int mode = -2;
      connect(&title, &TitleWindow::chosen, [&](int m) { mode = m; });
      title.show();
      QVERIFY(QTest::qWaitForWindowExposed(&title));
      QTest::keyClick(&title, Qt::Key_Return);
      QCOMPARE(mode, 1);
    }
  }

  // The toggle starts a sliding sequence; the strip's visibility and the check mark are tested
  // only after the sequence ends.
  void coordinateStripSlidesOutAndBack() {
    Start(0);
    form().show();
    QAction* toggle = form().action("座標を見る");
    QVERIFY(toggle && toggle->isChecked());
    toggle->trigger();
    QVERIFY(form().SequenceRunning());
    QTRY_VERIFY(!form().SequenceRunning());
    QVERIFY(!form().strip()->isVisible());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QTRY_VERIFY(!form().SequenceRunning());
    QVERIFY(form().strip()->isVisible());
    QVERIFY(toggle->isChecked());
  }

  // A timer closes the title after 50 ms, inside ShowTitle's wait; it returns -1, no file appears
  // in the folder and no Form1 is made.
  void quittingAtTheTitleMakesNoGameAndWritesNoFile() {
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    Program program(scratch.path(), scratch.path());
    QTimer::singleShot(50, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* title = qobject_cast<TitleWindow*>(w)) title->close();
    });
    QCOMPARE(program.ShowTitle(), -1);
    QVERIFY(QDir(scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!dynamic_cast<Form1*>(w));
  }

  void endingPlaysAndReturnsControl() {
    Start(1);
    // A scale of 0.002 shortens the ending so it finishes within the timeout; the callback sets
    // done when control returns.
    form().SetEndingTimeScale(0.002);
    bool done = false;
    form().PlayEnding([&] { done = true; });
    QVERIFY(form().SequenceRunning());
    QVERIFY(form().clearPanel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(!form().SequenceRunning());
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
