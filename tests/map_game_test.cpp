// The map's record as the game keeps it: what the view showed (both renderers), undo, and when
// the map is told to draw again.
#include <gtest/gtest.h>

#include <fstream>

#include "flow/game.h"
#include "play/readouts.h"
#include "testkit/game_fakes.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

class MapGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes_.canvas.Resize(640, 480);
    game_ = std::make_unique<Game>(fakes_.Ports(), GameFolders{dir_, "", dir_, dir_, dir_ + "/orvane.html"});
    game_->Startup();
  }
  // The animation is set in the settings file before play begins, so the first picture is drawn
  // by the renderer it calls for.
  void StartTower(AnimationSetting animation) {
    std::ofstream(dir_ + "/Orvane.ini") << "[Orvane]\nAnimation=" << animation.level() << "\n";
    game_->ChooseMode(Mode::Tower);
    game_->Begin();
    ASSERT_EQ(game_->animation(), animation);
  }
  void RunAnimation() {
    while (game_->moves().Animating()) game_->ShowFrameDue(game_->moves().FramesDrawn());
  }
  // The cells from the player's straight ahead to the first that is not open, that one included.
  std::vector<Vec4> CorridorAhead() const {
    const World& w = game_->world();
    std::vector<Vec4> cells;
    for (Vec4 c = w.position;;) {
      for (int k = 0; k < 4; ++k) c[k] += At(w.facing, k, 0);
      cells.push_back(c);
      if (w.CellOrBorder(c) != CellOpen) return cells;
    }
  }

  TempFolder scratch_;
  const std::string dir_ = scratch_.Path().string();
  GameFakes fakes_;
  std::unique_ptr<Game> game_;
};

// Before any move the map holds the corridor ahead to its wall and the openings along it, as far as
// the renderer draws (the polygon view reaches four cells; the ray-caster the whole corridor of
// floor 1); and nothing the view cannot show (beyond that, behind the player's back wall).
TEST_F(MapGameTest, TheFirstPictureShowsTheCorridorAheadToItsWall) {
  constexpr size_t PolygonReach = 4;
  for (const AnimationSetting animation : {AnimationSetting::FromMenuItem(4), AnimationSetting::Off()}) {
    SetUp();
    StartTower(animation);
    const Exploration& e = game_->exploration();
    const World& w = game_->world();
    const std::vector<Vec4> corridor = CorridorAhead();
    ASSERT_GT(corridor.size(), PolygonReach + 1) << "floor 1 starts in a long corridor";
    const size_t reach = animation.IsOff() ? PolygonReach : corridor.size();
    for (size_t i = 0; i < corridor.size(); ++i) EXPECT_EQ(WasShown(e, corridor[i]), i < reach) << i;
    int openings = 0;
    for (size_t i = 0; i + 1 < reach; ++i)
      for (int side : {1, 2})
        for (int sign : {-1, 1}) {
          Vec4 beside = corridor[i];
          for (int k = 0; k < 4; ++k) beside[k] += sign * At(w.facing, k, side);
          if (w.CellOrBorder(beside) != CellOpen) continue;
          ++openings;
          EXPECT_TRUE(WasShown(e, beside)) << "an opening along the corridor";
        }
    EXPECT_GT(openings, 0);
    Vec4 behindTheBack = w.position;
    for (int k = 0; k < 4; ++k) behindTheBack[k] -= 2 * At(w.facing, k, 0);
    EXPECT_FALSE(WasShown(e, behindTheBack));
    EXPECT_GT(e.shownCells, 0);
  }
}

// A move tells the map once, after its first frame; in-between frames tell nothing; the last frame
// tells again only when it showed something new.
TEST_F(MapGameTest, TheMapIsToldOfAMoveOnceAndOfNewCellsOnce) {
  StartTower(AnimationSetting::FromMenuItem(3));  // 4 frames a move
  int changes = fakes_.display.mapChanges;
  game_->Submit(TurnId::Left);  // a turn shows a new side
  EXPECT_EQ(fakes_.display.mapChanges, changes + 1);
  EXPECT_TRUE(game_->moves().Animating());
  game_->ShowFrameDue(1);
  game_->ShowFrameDue(2);
  EXPECT_EQ(fakes_.display.mapChanges, changes + 1);  // frames in between: nothing
  const int shownBefore = game_->exploration().shownCells;
  RunAnimation();
  const bool newCells = game_->exploration().shownCells > shownBefore;
  EXPECT_EQ(fakes_.display.mapChanges, changes + 1 + (newCells ? 1 : 0));
  changes = fakes_.display.mapChanges;
  game_->Submit(TurnId::Right);  // back: all of it seen before
  RunAnimation();
  EXPECT_EQ(fakes_.display.mapChanges, changes + 1);
  game_->ShowElapsedTime();  // the clock's second tells the map nothing
  EXPECT_EQ(fakes_.display.mapChanges, changes + 1);
}

// Undo takes the moves back newest first, animated like a move, counting the steps it takes; it
// waits behind a running move, and forgets the moves on a return to the start or a new floor.
TEST_F(MapGameTest, UndoWalksBackTheWayTheMovesCame) {
  StartTower(AnimationSetting::FromMenuItem(2));
  World& w = game_->world();
  const Vec4 start = w.position;
  const Mat4 facing = w.facing;
  EXPECT_FALSE(game_->CanUndo());
  game_->Undo();  // nothing to take back
  EXPECT_EQ(w.position, start);

  game_->Submit(StepDirection::Forward);
  RunAnimation();
  const Vec4 second = w.position;
  ASSERT_NE(second, start);
  game_->Submit(TurnId::IntoFourth);
  RunAnimation();
  game_->Undo();  // the turn
  EXPECT_TRUE(game_->moves().Animating());
  game_->Undo();  // waits behind it: the step
  RunAnimation();
  EXPECT_EQ(w.position, start);
  EXPECT_EQ(w.facing, facing);
  EXPECT_EQ(game_->exploration().steps, 2);  // the step and the step that took it back
  EXPECT_FALSE(game_->CanUndo());

  game_->Submit(StepDirection::Forward);
  RunAnimation();
  game_->ReturnToStart();
  EXPECT_FALSE(game_->CanUndo());
}

}  // namespace
}  // namespace orvane
