// The map window, headless: opened from the menu, following steps and builds, reopened in place.
#include <QDir>
#include <QtTest>

#include "app/game_window.h"
#include "app/map_window.h"
#include "app/start.h"
#include "flow/game.h"
#include "testkit/temp_folder.h"
#include "view/map_picture.h"
#include "world/shortest_route.h"

using namespace orvane;

class MapWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempFolder> scratch_;
  std::unique_ptr<Program> program_;

  void StartPractice2D() {
    scratch_ = std::make_unique<TempFolder>();
    const QDir scratch(scratch_->Path());
    QDir::setCurrent(scratch.path());
    program_ = std::make_unique<Program>(scratch.path(), scratch.path());
    program_->Begin(Mode::Practice);
    game().SetAnimation(AnimationSetting::Off());
    game().SelectDimension(Dimension::Two);
    game().NewRandomMaze(Grade::Beginner);
  }
  Game& game() { return program_->game(); }
  GameWindow& window() { return program_->window(); }

 private slots:
  void cleanup() {
    program_.reset();
    scratch_.reset();
  }

  void menuItemOpensTheMapAndItFollowsTheGame() {
    StartPractice2D();
    QAction* item = window().action("地図");
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    item->trigger();
    MapWindow* map = window().mapWindow();
    QVERIFY(map && map->isVisible());
    QCOMPARE(map->windowTitle(), QString("地図"));
    const int route = *ShortestRouteToGoal(game().world(), {4, 4, 4, 4});
    QCOMPARE(map->status()->text(), QString("歩数 0（最短 %1）　印 0").arg(route));

    // A step: the status counts it and the picture moves the player's cell.
    World& w = game().world();
    w.Cell(5, 4, 4, 4) = CellOpen;
    const QImage before = map->view()->Picture();
    QTest::keyClick(&window(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(w.position, (Vec4{5, 4, 4, 4}));
    // The map follows once the view's frame is painted.
    QTRY_COMPARE(map->status()->text(), QString("歩数 1（最短 %1）　印 0").arg(route));
    QVERIFY(map->view()->Picture() != before);

    // Closed and reopened: the same place and size, still in step with the game.
    map->move(map->pos() + QPoint(30, 20));
    const QRect place = map->geometry();
    map->close();
    QVERIFY(!map->isVisible());
    game().RebuildSameKind();
    item->trigger();
    QCOMPARE(window().mapWindow(), map);
    QCOMPARE(map->geometry(), place);
    QVERIFY(map->status()->text().startsWith("歩数 0（最短 "));
  }

  // The map opens without taking the keyboard, and a game key pressed while it is the active
  // window still moves the player; M marks, the map's own keys zoom from the game window too.
  void gameKeysReachTheGameWhileTheMapIsActive() {
    StartPractice2D();
    QApplication::setActiveWindow(&window());
    window().action("地図")->trigger();
    MapWindow* map = window().mapWindow();
    QVERIFY(map->testAttribute(Qt::WA_ShowWithoutActivating));
    QTRY_COMPARE(QApplication::activeWindow(), &window());
    World& w = game().world();
    w.Cell(5, 4, 4, 4) = CellOpen;
    QApplication::setActiveWindow(map);
    QTest::keyClick(map, Qt::Key_W);
    QCOMPARE(w.position, (Vec4{5, 4, 4, 4}));
    QTest::keyClick(map, Qt::Key_M);
    QCOMPARE(game().exploration().marks, 1);
    QTRY_VERIFY(map->status()->text().endsWith("印 1"));
    QApplication::setActiveWindow(&window());
    const int before = map->view()->zoom();
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(map->view()->zoom(), before + 1);
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(map->view()->zoom(), 0);
  }

  // A click on a cell of the map marks it; the same click again takes the mark away.
  void aClickMarksTheCell() {
    StartPractice2D();
    window().action("地図")->trigger();
    MapView* view = window().mapWindow()->view();
    const MapLayout layout = view->Layout();
    const Point corner = *MapCellCorner(layout, {9, 7, 4, 4});
    const qreal dpr = view->devicePixelRatioF();
    const QPoint at(static_cast<int>((corner.x + layout.cell / 2) / dpr),
                    static_cast<int>((corner.y + layout.cell / 2) / dpr));
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    QVERIFY(IsMarked(game().exploration(), {9, 7, 4, 4}));
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    QCOMPARE(game().exploration().marks, 0);
  }

  void everyDimensionDrawsThePlayerCell() {
    StartPractice2D();
    window().action("地図")->trigger();
    MapView* view = window().mapWindow()->view();
    for (Dimension d : {Dimension::Two, Dimension::Three, Dimension::Four}) {
      game().SelectDimension(d);
      game().NewRandomMaze(Grade::Beginner);
      const QImage picture = view->Picture();
      QVERIFY(!picture.isNull());
      // The player's yellow cell is somewhere in the picture in every dimension.
      const QRgb player =
          qRgb(RedOf(PaletteOf(PaletteKind::Standard).map.player), GreenOf(PaletteOf(PaletteKind::Standard).map.player),
               BlueOf(PaletteOf(PaletteKind::Standard).map.player));
      bool found = false;
      for (int y = 0; y < picture.height() && !found; ++y)
        for (int x = 0; x < picture.width() && !found; ++x) found = picture.pixel(x, y) == player;
      QVERIFY2(found, qPrintable(QString("dimension %1").arg(AxisCount(d))));
    }
  }

  // The picture is drawn again only when something it shows changed: a paint alone, or the clock's
  // second, copies the kept one.
  void thePictureIsDrawnOnlyWhenWhatItShowsChanged() {
    StartPractice2D();
    window().action("地図")->trigger();
    MapWindow* map = window().mapWindow();
    MapView* view = map->view();
    QTRY_VERIFY(view->Redraws() > 0);
    QVERIFY(map->legend()->isVisible());  // the key stands in the window, not in a tooltip
    const auto drawsAfter = [view](auto change) {
      const int before = view->Redraws();
      change();
      QCoreApplication::processEvents();
      QTest::qWait(20);
      return view->Redraws() - before;
    };
    QCOMPARE(drawsAfter([&] { view->repaint(); }), 0);
    QCOMPARE(drawsAfter([&] { game().ShowElapsedTime(); }), 0);
    QCOMPARE(drawsAfter([&] { map->Refresh(); }), 0);  // told, but nothing differs
    game().world().Cell(5, 4, 4, 4) = CellOpen;
    QCOMPARE(drawsAfter([&] { QTest::keyClick(&window(), Qt::Key_W); }), 1);
    QCOMPARE(drawsAfter([&] { game().ToggleMarkHere(); }), 1);
    QCOMPARE(drawsAfter([&] { view->Zoom(1); }), 1);
    QCOMPARE(drawsAfter([&] { map->resize(map->size() + QSize(40, 30)); }), 1);
  }

  // Backspace (and the map's button) takes the last move back; the 4-D overview steps through its
  // z-layers.
  void undoAndTheOverviewsLayers() {
    StartPractice2D();
    game().SelectDimension(Dimension::Four);
    game().NewRandomMaze(Grade::Beginner);
    window().action("地図")->trigger();
    MapWindow* map = window().mapWindow();
    World& w = game().world();
    const Vec4 start = w.position;
    w.Cell(5, 4, 4, 4) = CellOpen;
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_W);
    QCOMPARE(w.position, (Vec4{5, 4, 4, 4}));
    QVERIFY(window().action("一手戻る\tBackspace"));
    QTest::keyClick(&window(), Qt::Key_Backspace);
    QCOMPARE(w.position, start);
    QCOMPARE(game().exploration().steps, 2);
    // Animated, the window paces an undo's frames as a move's, and the next undo follows.
    game().SetAnimation(AnimationSetting::Level(2));
    QTest::keyClick(&window(), Qt::Key_W);
    QTRY_VERIFY(!game().moves().Animating());
    QTest::keyClick(&window(), Qt::Key_A);
    QTest::keyClick(&window(), Qt::Key_Backspace);  // waits behind the turn, one deep as a move does
    QTRY_VERIFY(!game().moves().Animating());
    QCOMPARE(w.facing, IdentityDir());
    QTest::keyClick(&window(), Qt::Key_Backspace);
    QTRY_VERIFY(!game().moves().Animating());
    QCOMPARE(w.position, start);
    QCOMPARE(w.facing, IdentityDir());

    map->ToggleOverview();
    QCOMPARE(map->view()->LayerShown(), start[2]);
    map->view()->BrowseLayer(3);
    QCOMPARE(map->view()->LayerShown(), start[2] + 3);
    const MapLayout layout = map->view()->Layout();
    QVERIFY(layout.cell * map->view()->devicePixelRatioF() >= 1);
    for (const MapSlice& slice : layout.slices) QCOMPARE(slice.origin[2], start[2] + 3);
  }
};

QTEST_MAIN(MapWindowTest)
#include "map_window_test.moc"
