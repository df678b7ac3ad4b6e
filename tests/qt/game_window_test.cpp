// Smoke tests of the real windows, headless: start-up, keys, menus, layout, animation queueing.
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "about/maker.h"
#include "app/game_window.h"
#include "app/start.h"
#include "app/title_window.h"
#include "flow/ending.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"

using namespace orvane;

// Each test builds a real Program through Start (or by hand), drives its window with synthetic
// key, mouse and menu events, and checks the Game state and widgets; cleanup tears the Program
// down before its scratch folder.
class GameWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the per-test scratch folder that Start makes the current directory; it must outlive
  // program_, which is why cleanup resets program_ first.
  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  // Makes a fresh scratch folder the working directory and copies the two pictures there from the
  // test program's folder; a mixer library, when given, is set before Begin is called.
  void Start(Mode mode, const std::string& mixerLibrary = {}) {
    scratch_ = std::make_unique<TempFolder>();
    const QDir scratch(scratch_->Path());
    QDir::setCurrent(scratch.path());
    for (const char* picture : {"orvane_icon.svg", "tower_button.svg"})
      QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(picture), scratch.filePath(picture));
    // Settings go to the scratch folder too, so no test leaves a file beside the program.
    program_ = std::make_unique<Program>(scratch.path(), scratch.path());
    if (!mixerLibrary.empty()) program_->UseMixerLibrary(mixerLibrary);
    program_->Begin(mode);
    window().SetFrameTimeScale(0.05);  // frames by the clock, twenty times faster
  }
  Game& game() { return program_->game(); }
  GameWindow& window() { return program_->window(); }
  // Reads column 0 of the facing matrix as a vector: with the identity facing it gives {1,0,0,0},
  // which the key table below expects as X.
  Vec4 Forward() {
    Vec4 f{};
    for (int k = 0; k < 4; ++k) f[k] = At(game().world().facing, k, 0);
    return f;
  }
  void Finish() {
    while (game().moves().Animating()) game().ShowFrameDue(game().moves().FramesDrawn());
  }

 private slots:
  // Qt Test calls this after every test function; the Program goes first so nothing of it is left
  // running while the folder it writes to is deleted.
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  // The world position starts at {4,4,4,4} while the label shows 0,0,0,0, so the label is offset
  // by 4 on each axis; the position changes at once, but the label only after the step's animation
  // ends.
  void practiceKeypadFiveStepsForward() {
    Start(Mode::Practice);
    QCOMPARE(window().windowTitle(), QString("4次元迷路： ブランク"));
    QCOMPARE(window().positionLabel()->text(), QString("現在地は 0,0,0,0"));
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(game().world().position, (Vec4{5, 4, 4, 4}));
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 2000);  // paced by the window's timer
    QCOMPARE(window().positionLabel()->text(), QString("現在地は 1,0,0,0"));
    // Without Qt::KeypadModifier the same digit is not a move, so the position stays at {5,4,4,4}.
    QTest::keyClick(&window(), Qt::Key_5);  // the main-row digit does nothing
    QCOMPARE(game().world().position, (Vec4{5, 4, 4, 4}));
  }

  // Three presses during one long step: the first moves, the second waits behind it, the third is
  // dropped, so x goes 4 → 5 → 6 and no further.
  void keyDuringAnimationRunsOnceAfterIt() {
    Start(Mode::Practice);
    game().SetAnimation(AnimationSetting::FromMenuItem(7));  // 64 frames
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(game().moves().Animating());
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 5000);
    QCOMPARE(game().world().position, (Vec4{6, 4, 4, 4}));
  }

  // The window shows before the sound device opens and before its icon is drawn; both follow on
  // their own.
  void soundAndIconFollowTheFirstFrame() {
    // Right after Start neither the sound nor the icon is ready; both are checked again only once
    // the event loop has run.
    Start(Mode::Practice);
    QVERIFY(!program_->AudioReady());
    QVERIFY(window().windowIcon().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(program_->AudioReady(), 5000);
    QVERIFY(!window().windowIcon().isNull());
  }

  // Standing still, the window wakes for the clock's second and nothing else: no timer of its
  // own runs more often (the tune's end is told by the sound side), and none for frames.
  void standingStillOnlyTheClockRuns() {
    // After a step has finished animating, the only active timer left among the window's children
    // is the one with a 999 ms interval.
    Start(Mode::Tower);
    QTRY_VERIFY_WITH_TIMEOUT(program_->AudioReady(), 5000);
    QTest::keyClick(&window(), Qt::Key_4, Qt::KeypadModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 2000);
    QStringList running;
    for (const QTimer* timer : window().findChildren<QTimer*>())
      if (timer->isActive()) running << QString::number(timer->interval());
    QCOMPARE(running, QStringList{"999"});
  }

  // Without the sound library the game says so, once, and plays on without sound.
  void aMissingSoundLibraryIsSaidAndPlayGoesOn() {
    // The answering timer is started before Start because the message box runs its own modal loop;
    // only a timer already running fires inside it to record the text and accept the box.
    QStringList said;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said << box->text();
        box->accept();
      }
    });
    answer.start(20);
    Start(Mode::Practice, "libno-such-mixer.so.0");
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), 1, 5000);
    // The message names the library, says play continues without sound, and carries the system
    // loader's own error text.
    QVERIFY2(said[0].contains("「libno-such-mixer.so.0」") && said[0].contains("音なしで続けます") &&
                 said[0].contains("cannot open shared object file"),
             qPrintable(said[0]));
    // AudioReady turns true even though the library failed to load, so it marks that the attempt
    // is over, not that sound plays.
    QVERIFY(program_->AudioReady());
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(game().world().position, (Vec4{5, 4, 4, 4}));
    QTRY_VERIFY_WITH_TIMEOUT(!game().moves().Animating(), 2000);
    // Still one message after a full step: the failure is reported once, not on each sound.
    QCOMPARE(said.size(), 1);
  }

  // The repeat action is found by its menu text; with no grade chosen yet, triggering it leaves
  // the maze cells and the title unchanged.
  void repeatBeforeAnyGradeDoesNothing() {
    Start(Mode::Practice);
    QAction* f6 = window().action("同じ条件でもう一度");
    QVERIFY(f6);
    const auto maze = game().world().cells;
    f6->trigger();
    QCOMPARE(game().world().cells, maze);
    QCOMPARE(window().windowTitle(), QString("4次元迷路： ブランク"));
  }

  void threeDimensionalIntermediateFromTheMenu() {
    Start(Mode::Practice);
    QMenu* dim3 = window().menu("3次元");
    QVERIFY(dim3);
    // aboutToShow is emitted without opening the menu, so items added when it shows exist before
    // the search for the grade.
    emit dim3->aboutToShow();
    QAction* grade = nullptr;
    for (QAction* a : dim3->actions())
      if (a->text() == "中級") grade = a;
    QVERIFY(grade);
    grade->trigger();
    QCOMPARE(game().world().dimension, Dimension::Three);
    QVERIFY(game().world().grade == Grade::Intermediate);
    // Choosing the intermediate grade of the three-dimensional maze sets difficulty 3.
    QCOMPARE(game().world().difficulty, int16_t{3});
    QCOMPARE(window().windowTitle(), QString("3次元迷路：難易度 中級"));
    QVERIFY(!window().clearPanel()->isVisible());
  }

  void towerStartsAtFloorOneWithCreateDisabled() {
    Start(Mode::Tower);
    // Tower mode titles the window by floor and starts on floor 1.
    QCOMPARE(window().windowTitle(), QString("5rodi：1階"));
    QMenu* create = window().menu("作成");
    QVERIFY(create);
    QVERIFY(!create->isEnabled());
  }

  // frame is the outer width minus the inner width. tpp is twips per pixel: at 96 dpi, 1440 / 96 =
  // 15, so 6390 twips is 426 outer pixels. At that width the goal caption shows and the label
  // keeps its full prefix; one pixel narrower, both change.
  void wideAndNarrowArrangement() {
    Start(Mode::Practice);
    window().show();
    const int frame = window().frameGeometry().width() - window().width();
    const double tpp = 1440.0 / window().logicalDpiX();
    // 6390 twips is 426 px at 96 dpi: the outer width decides.
    window().resize(static_cast<int>(6390 / tpp) - frame, window().height());
    QTRY_VERIFY(window().goalCaption()->isVisibleTo(&window()));
    QVERIFY(window().positionLabel()->text().startsWith("現在地は "));
    window().resize(static_cast<int>(6390 / tpp) - frame - 1, window().height());
    QTRY_VERIFY(!window().goalCaption()->isVisibleTo(&window()));
    QVERIFY(!window().positionLabel()->text().startsWith("現在地は "));
  }

  // After asking for 50×50 the window keeps a minimum outer size in twips: at 96 dpi, 3960 / 15 =
  // 264 px high and 2775 / 15 = 185 px wide. Subtracting tpp allows one pixel of rounding.
  void minimumSizeIsKept() {
    Start(Mode::Practice);
    window().show();
    window().resize(50, 50);
    const double tpp = 1440.0 / window().logicalDpiX();
    QTRY_VERIFY(window().frameGeometry().height() * tpp >= 3960 - tpp);
    QVERIFY(window().frameGeometry().width() * tpp >= 2775 - tpp);
  }

  // Each title window lives in its own scope, so the first is destroyed before the second is made.
  // Closing reports Mode::Quit; Return, sent once the window is exposed, reports Mode::Tower.
  void titleCloseBoxMeansQuitAndEnterChoosesTheTower() {
    {
      TitleWindow title{QIcon(), QString()};
      Mode mode = Mode::ChoosingMode;
      connect(&title, &TitleWindow::chosen, [&](Mode m) { mode = m; });
      title.show();
      title.close();
      QVERIFY(mode == Mode::Quit);
    }
    {
      TitleWindow title{QIcon(), QString()};
      Mode mode = Mode::ChoosingMode;
      connect(&title, &TitleWindow::chosen, [&](Mode m) { mode = m; });
      title.show();
      QVERIFY(QTest::qWaitForWindowExposed(&title));
      QTest::keyClick(&title, Qt::Key_Return);
      QVERIFY(mode == Mode::Tower);
    }
  }

  // The coordinate action starts checked; each trigger starts a window sequence, and the strip's
  // visibility and the check mark are compared only after the sequence has ended.
  void coordinateStripSlidesOutAndBack() {
    Start(Mode::Practice);
    window().show();
    QAction* toggle = window().action("座標を見る");
    QVERIFY(toggle && toggle->isChecked());
    toggle->trigger();
    QVERIFY(window().SequenceRunning());
    QTRY_VERIFY(!window().SequenceRunning());
    QVERIFY(!window().strip()->isVisible());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QTRY_VERIFY(!window().SequenceRunning());
    QVERIFY(window().strip()->isVisible());
    QVERIFY(toggle->isChecked());
  }

  // ShowTitle blocks until a choice is made, so a one-shot timer closes the title window from
  // inside that wait; afterwards the scratch folder holds no file and no GameWindow was made.
  void quittingAtTheTitleMakesNoGameAndWritesNoFile() {
    TempFolder folder;
    const QDir scratch(folder.Path());
    QDir::setCurrent(scratch.path());
    Program program(scratch.path(), scratch.path());
    QTimer::singleShot(50, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* title = qobject_cast<TitleWindow*>(w)) title->close();
    });
    QVERIFY(program.ShowTitle() == Mode::Quit);
    QVERIFY(QDir(scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!dynamic_cast<GameWindow*>(w));
  }

  // Real Qt key events: the keypad with Num Lock off sends arrows flagged as keypad keys, the main
  // keyboard's arrows and letters come without the flag.
  void laptopKeysAndTheKeypadWithNumLockOffPlay() {
    // With animation off every press finishes at once, so none waits in the queue. Traced: W 4→5,
    // Up 5→6, S 6→5, keypad Left faces Y, D faces X again, Shift+W faces W, Shift+keypad Insert
    // faces X, Ctrl+W and the digit row do nothing, keypad Clear 5→6.
    Start(Mode::Practice);
    game().SetAnimation(AnimationSetting::Off());
    const Vec4 X{1, 0, 0, 0}, Y{0, 1, 0, 0}, W{0, 0, 0, 1};
    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      Vec4 position, forward;
    };
    const Press presses[] = {
        {Qt::Key_W, Qt::NoModifier, {5, 4, 4, 4}, X},
        {Qt::Key_Up, Qt::NoModifier, {6, 4, 4, 4}, X},
        {Qt::Key_S, Qt::NoModifier, {5, 4, 4, 4}, X},
        {Qt::Key_Left, Qt::KeypadModifier, {5, 4, 4, 4}, Y},  // keypad 4, Num Lock off
        {Qt::Key_D, Qt::NoModifier, {5, 4, 4, 4}, X},
        {Qt::Key_W, Qt::ShiftModifier, {5, 4, 4, 4}, W},                            // into the fourth axis
        {Qt::Key_Insert, Qt::KeypadModifier | Qt::ShiftModifier, {5, 4, 4, 4}, X},  // and back out
        {Qt::Key_W, Qt::ControlModifier, {5, 4, 4, 4}, X},                          // left to the menus
        {Qt::Key_5, Qt::NoModifier, {5, 4, 4, 4}, X},                               // the digit row: nothing
        {Qt::Key_Clear, Qt::KeypadModifier, {6, 4, 4, 4}, X},                       // keypad 5, Num Lock off
    };
    for (const Press& p : presses) {
      QTest::keyClick(&window(), p.key, p.mods);
      QCOMPARE(game().world().position, p.position);
      QCOMPARE(Forward(), p.forward);
    }
  }

  // Arrow keys used to walk a focus ring over the buttons and Space fired the one it stood on.
  void stepAndTurnButtonsTakeNoFocusAndNameTheirKeys() {
    // All 14 buttons refuse focus and carry a tooltip. Tab, Space, Return and Space go to whatever
    // has focus, or to the window; afterwards no button has focus, and facing and position are
    // unchanged, so none fired.
    Start(Mode::Practice);
    window().show();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    game().SetAnimation(AnimationSetting::Off());
    const auto buttons = window().findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 14);
    for (QPushButton* b : buttons) {
      QCOMPARE(b->focusPolicy(), Qt::NoFocus);
      QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->text()));
    }
    for (QPushButton* b : buttons)
      if (b->text() == "奥未(S5)") QCOMPARE(b->toolTip(), QString("Shift+テンキー 5 ・ Shift+W ・ Shift+↑"));
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
      QTest::keyClick(target, k);
    }
    QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QCOMPARE(game().world().facing, IdentityDir());
    QCOMPARE(game().world().position, (Vec4{4, 4, 4, 4}));
    // buttons[0] is expected to be the forward step: x goes from 4 to 5.
    QTest::mouseClick(buttons[0], Qt::LeftButton);  // clicks work as before
    QCOMPARE(game().world().position, (Vec4{5, 4, 4, 4}));
  }

  // F11 enters full screen at the screen's size and the view grows; Escape restores the exact
  // window size and view height; F11 also leaves full screen.
  void f11TogglesFullScreenAndEscapeLeavesIt() {
    Start(Mode::Practice);
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    const int viewBefore = window().view()->height();
    const QSize sizeBefore = window().size();
    QTest::keyClick(&window(), Qt::Key_F11);
    QTRY_VERIFY(window().isFullScreen());
    QTRY_COMPARE(window().size(), window().screen()->geometry().size());
    QTRY_VERIFY(window().view()->height() > viewBefore);  // laid out for the new size
    QTest::keyClick(&window(), Qt::Key_Escape);
    QTRY_VERIFY(!window().isFullScreen());
    QTRY_COMPARE(window().size(), sizeBefore);
    QCOMPARE(window().view()->height(), viewBefore);
    QTest::keyClick(&window(), Qt::Key_F11);
    QTRY_VERIFY(window().isFullScreen());
    QTest::keyClick(&window(), Qt::Key_F11);
    QTRY_VERIFY(!window().isFullScreen());
  }

  // The settings file is written before the Program exists, with Windows line ends and music off.
  // The folder is a local here, so program_ is reset at the end while the folder still exists.
  void soundItemsFollowTheSettingsFile() {
    TempFolder folder;
    const QDir scratch(folder.Path());
    QFile ini(QDir(scratch.path()).filePath("Orvane.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Orvane]\r\nMusic=0\r\n");
    ini.close();
    program_ = std::make_unique<Program>(scratch.path(), scratch.path());
    program_->Begin(Mode::Practice);
    QMenu* settings = window().menu("設定");
    QVERIFY(settings);
    const auto items = settings->actions();
    // The animation items, a rule, the sound switches, the goal hint and the colours; a rule, the keys,
    // the language.
    QCOMPARE(items.size(), 16);
    // Indices 0–7 are the animation items, 8 a separator, 9 and 10 the music and effects switches,
    // 11 the goal hint, 12 the colour submenu, 13 a separator, 14 the keys item and 15 a submenu.
    QVERIFY(items[8]->isSeparator());
    QVERIFY(items[12]->menu());
    QVERIFY(items[13]->isSeparator());
    QCOMPARE(items[14]->text(), QString("キー設定…"));
    QVERIFY(items[15]->menu());
    QCOMPARE(items[11]->text(), QString("ゴールの方向"));
    QVERIFY(items[11]->isCheckable() && !items[11]->isChecked());
    QCOMPARE(items[9]->text(), QString("音楽"));
    QCOMPARE(items[10]->text(), QString("効果音"));
    QVERIFY(items[9]->isCheckable() && !items[9]->isChecked());
    QVERIFY(items[10]->isCheckable() && items[10]->isChecked());
    // Unticking effects writes the file at once; Music=0 read at start is kept beside the new
    // Effects=0.
    items[10]->trigger();
    QVERIFY(!items[10]->isChecked());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY2(text.contains("Music=0") && text.contains("Effects=0"), text.constData());
    program_.reset();
  }

  // A palette from the file is in force from the first frame; one chosen from the menu applies at
  // once, to the view and the panel, and is kept.
  void paletteComesFromTheFileAndAppliesAtOnce() {
    // colours[1] is the colourblind palette read from the file and colours[2] the contrast
    // palette; choosing it changes the shown maze colours, redraws the canvas and writes
    // Palette=contrast.
    TempFolder folder;
    const QDir scratch(folder.Path());
    QFile ini(scratch.filePath("Orvane.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Orvane]\r\nPalette=colourblind\r\n");
    ini.close();
    program_ = std::make_unique<Program>(scratch.path(), scratch.path());
    program_->Begin(Mode::Practice);
    const QList<QAction*> colours = window().menu("設定")->actions()[12]->menu()->actions();
    QCOMPARE(colours.size(), 3);
    QVERIFY(colours[1]->isChecked() && !colours[0]->isChecked());
    const auto blindWall = PaletteOf(PaletteKind::ColourBlind).maze->wall;
    QCOMPARE(ColoursShown(program_->game().world()).wall, blindWall);
    colours[2]->trigger();
    QVERIFY(colours[2]->isChecked() && !colours[1]->isChecked());
    QCOMPARE(ColoursShown(program_->game().world()), *PaletteOf(PaletteKind::Contrast).maze);
    // The view is drawn again at once: the nearest wall ahead is the palette's white, however dim.
    const QImage view = window().canvas().Image().convertToFormat(QImage::Format_RGB32);
    bool grey = false;
    // Every fourth pixel on each axis is sampled for a grey brighter than 40 in red, meaning red,
    // green and blue are equal.
    for (int y = 0; y < view.height() && !grey; y += 4)
      for (int x = 0; x < view.width() && !grey; x += 4) {
        const QRgb c = view.pixel(x, y);
        grey = qRed(c) > 40 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
      }
    QVERIFY(grey);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("Palette=contrast"));
    // Reset before the local folder is destroyed at the end of this function.
    program_.reset();
  }

  // A scale of 0.002 shortens the ending so the callback runs within the 10-second wait; the clear
  // panel is visible while the sequence plays.
  void endingPlaysAndReturnsControl() {
    Start(Mode::Tower);
    window().SetEndingTimeScale(0.002);
    bool done = false;
    window().PlayEnding([&] { done = true; });
    QVERIFY(window().SequenceRunning());
    QVERIFY(window().clearPanel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(!window().SequenceRunning());
    // The dialog check below only applies when no mail address is configured.
    if (!ConfiguredAddresses.mail.empty()) return;
    // Without a mail address the mail link is not handed to the desktop: its subject is shown to copy.
    QStringList fields;
    // Collects the text of the line edits directly inside each visible dialog; exactly one is
    // expected, holding EndingMailSubject.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible())
        for (auto* field : box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) fields << field->text();
    QCOMPARE(fields, QStringList{EndingMailSubject});
  }
};

// QTEST_MAIN creates the application object and runs every private slot in turn, calling cleanup
// after each.
QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
