// The move player alone: frames drawn one by one or skipped when late, a waiting move one deep,
// the rest of a move drawn at once.
#include <gtest/gtest.h>

#include "flow/move_player.h"
#include "platform/fake/fakes.h"
#include "play/motion.h"
#include "testkit/maze_rig.h"

namespace orvane {
namespace {

struct PlayerBench {
  MazeRig rig;
  RecordingCanvas canvas;
  MovePlayer player{canvas};

  PlayerBench() { rig.Figure(Dimension::Four, Figure::Blank); }
  // An animated quarter turn of 2^level frames, the world turned at once.
  std::vector<Frame> Turn(int level) { return PlanTurn(rig.w, TurnId::Left, AnimationSetting::Level(level)); }
  size_t Pictures() const { return canvas.Of(RecordingCanvas::Op::Refresh).size(); }
};

TEST(MovePlayer, FirstFrameAtOnceThenEachWhenDue) {
  PlayerBench b;
  EXPECT_FALSE(b.player.Start(b.rig.w, b.Turn(2)));  // four frames: not done after the first
  EXPECT_EQ(b.Pictures(), 1u);
  EXPECT_EQ(b.player.FramesDrawn(), 1u);
  EXPECT_EQ(b.player.MovesStarted(), 1u);
  EXPECT_FALSE(b.player.ShowDue(b.rig.w, 0));  // already on screen
  EXPECT_EQ(b.Pictures(), 1u);
  EXPECT_FALSE(b.player.ShowDue(b.rig.w, 1));
  EXPECT_FALSE(b.player.ShowDue(b.rig.w, 2));
  EXPECT_TRUE(b.player.ShowDue(b.rig.w, 3));  // the last frame ends the move
  EXPECT_EQ(b.Pictures(), 4u);
  EXPECT_FALSE(b.player.Animating());
  EXPECT_EQ(b.player.drawing().view, ScaledView(b.rig.w.facing));  // the still orientation
  EXPECT_FALSE(b.player.ShowDue(b.rig.w, 9));                      // nothing running: nothing drawn
  EXPECT_EQ(b.Pictures(), 4u);
}

TEST(MovePlayer, ALateWakeDrawsOnlyTheLatestFrameDue) {
  PlayerBench b;
  b.player.Start(b.rig.w, b.Turn(6));
  EXPECT_FALSE(b.player.ShowDue(b.rig.w, 40));
  EXPECT_EQ(b.player.FramesDrawn(), 41u);
  EXPECT_EQ(b.Pictures(), 2u);
  EXPECT_TRUE(b.player.ShowDue(b.rig.w, 1000));  // far behind: the last frame, once
  EXPECT_EQ(b.Pictures(), 3u);
}

TEST(MovePlayer, OneMoveWaitsAndTheRestAreDropped) {
  PlayerBench b;
  b.player.Start(b.rig.w, b.Turn(3));
  b.player.Hold(StepDirection::Forward);
  b.player.Hold(TurnId::Up);  // a repeat while one waits: dropped
  EXPECT_EQ(b.player.TakeHeld(), Move{StepDirection::Forward});
  EXPECT_EQ(b.player.TakeHeld(), std::nullopt);
}

TEST(MovePlayer, FinishDrawsTheLastFrameAndForgetsTheWaitingMove) {
  PlayerBench b;
  EXPECT_FALSE(b.player.Finish(b.rig.w));  // nothing running
  b.player.Start(b.rig.w, b.Turn(5));
  b.player.Hold(StepDirection::Back);
  EXPECT_TRUE(b.player.Finish(b.rig.w));
  EXPECT_EQ(b.Pictures(), 2u);  // the first frame and the last, nothing between
  EXPECT_FALSE(b.player.Animating());
  EXPECT_EQ(b.player.TakeHeld(), std::nullopt);
}

TEST(MovePlayer, OneFrameMoveIsDoneAtOnce) {
  PlayerBench b;
  EXPECT_TRUE(b.player.Start(b.rig.w, b.Turn(0)));
  EXPECT_FALSE(b.player.Animating());
  EXPECT_EQ(b.player.MovesStarted(), 1u);
}

}  // namespace
}  // namespace orvane
