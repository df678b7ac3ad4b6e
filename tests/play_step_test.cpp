/*
 * Tests PlanStep, which moves the player one cell forward or back along the facing's forward axis
 * and returns a plan with a kind, a target cell and animation frames. Each test builds a
 * StepBench, optionally turns it, writes a code into a neighbouring cell, and then checks the
 * kind, the target, the resulting position, the unchanged facing and the frames. Frames appear
 * only for a Move at a non-negative level. Level L gives 2^L frames whose glide shrinks from near
 * 10000 to 0, and whose view is the facing scaled by 10000. Levels above six animate as six.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "play/motion.h"

namespace orvane {
namespace {

// Steps as the buttons number them: 1 back, 0 forward.
StepDirection StepNumbered(int index) { return index == 1 ? StepDirection::Back : StepDirection::Forward; }

// An open box, the player in the middle of it facing +x.
struct StepBench {
  // The world under test; each test makes its own bench, so no state carries over between cases.
  World w;
  // InitWorld resets the world before the mode and the cells are set; at (8,8,8,8) there is a
  // neighbour on both sides of every axis.
  StepBench() {
    InitWorld(w);
    w.mode = Mode::Practice;
    FillShellAndOpenBox(w);
    w.position = {8, 8, 8, 8};
  }
  // Turns apply in order, each to the facing left by the one before, so {2, 7} is turn 2 followed
  // by turn 7.
  void Face(std::initializer_list<int> turns) {
    for (int k : turns) w.facing = Turned(w, w.facing, k);
  }
};

// Frame views hold the facing in fixed point, with 1 stored as 10000, so the expected view is the
// facing scaled the same way.
Mat4 Times10000(const Mat4& m) {
  Mat4 out{};
  for (size_t e = 0; e < m.size(); ++e) out[e] = m[e] * 10000;
  return out;
}

// Open and the unknown code 5 move, wall and border bump, and the goal reports Goal without
// moving; the target is reported even when the player stays.
TEST(PlayStep, OutcomeByTargetCode) {
  struct Case {
    int16_t code;
    StepKind kind;
  };
  const Case cases[] = {{CellOpen, StepKind::Move},
                        {CellWall, StepKind::Bump},
                        {CellBorder, StepKind::Bump},
                        {CellGoal, StepKind::Goal},
                        {5, StepKind::Move}};
  for (const Case& c : cases) {
    // Level -1 means no animation, so even a Move has zero frames; level 3 gives 2^3 = 8.
    for (int32_t anim : {-1, 3}) {
      StepBench b;
      // With the identity facing, forward is +x, so (9,8,8,8) is the cell ahead.
      b.w.Cell(9, 8, 8, 8) = c.code;
      const StepPlan plan = PlanStep(b.w, StepNumbered(0), AnimationSetting::Level(anim));
      SCOPED_TRACE(testing::Message() << "code " << c.code << " anim " << anim);
      EXPECT_EQ(plan.kind, c.kind);
      EXPECT_EQ(plan.target, (Vec4{9, 8, 8, 8}));
      const bool moves = c.kind == StepKind::Move;
      EXPECT_EQ(b.w.position, (moves ? Vec4{9, 8, 8, 8} : Vec4{8, 8, 8, 8}));
      EXPECT_EQ(b.w.facing, IdentityDir());
      EXPECT_EQ(plan.frames.size(), moves && anim >= 0 ? 8u : 0u);
    }
  }
}

// A step back targets (7,8,8,8); a wall there bumps, leaves the position alone and gives no frames
// even at level 2.
TEST(PlayStep, BackStepNeedsFreeSpaceBehind) {
  StepBench b;
  b.w.Cell(7, 8, 8, 8) = CellWall;
  const StepPlan bump = PlanStep(b.w, StepNumbered(1), AnimationSetting::Level(2));
  EXPECT_EQ(bump.kind, StepKind::Bump);
  EXPECT_EQ(bump.target, (Vec4{7, 8, 8, 8}));
  EXPECT_EQ(b.w.position, (Vec4{8, 8, 8, 8}));
  EXPECT_TRUE(bump.frames.empty());

  // A wall in front does not stop a step back; any index but 1 steps forward.
  StepBench c;
  c.w.Cell(9, 8, 8, 8) = CellWall;
  // Only the cell behind matters for a back step, so the wall at 9 is ignored and the player lands
  // on 7.
  EXPECT_EQ(PlanStep(c.w, StepNumbered(1), AnimationSetting::Level(-1)).kind, StepKind::Move);
  EXPECT_EQ(c.w.position, (Vec4{7, 8, 8, 8}));
  // StepNumbered(2) maps to Forward, so from (7,8,8,8) the player returns to the open (8,8,8,8).
  EXPECT_EQ(PlanStep(c.w, StepNumbered(2), AnimationSetting::Level(-1)).kind, StepKind::Move);
  EXPECT_EQ(c.w.position, (Vec4{8, 8, 8, 8}));
}

// Turn 1 makes forward -y, so the goal at (8,7,8,8) is ahead; a goal gives no frames even at level
// 6.
TEST(PlayStep, GoalAndStaircaseLeavePlayerOnItsCell) {
  StepBench b;
  b.Face({1});  // facing -y
  b.w.Cell(8, 7, 8, 8) = CellGoal;
  const StepPlan plan = PlanStep(b.w, StepNumbered(0), AnimationSetting::Level(6));
  EXPECT_EQ(plan.kind, StepKind::Goal);
  EXPECT_EQ(plan.target, (Vec4{8, 7, 8, 8}));
  EXPECT_EQ(b.w.position, (Vec4{8, 8, 8, 8}));
  EXPECT_TRUE(plan.frames.empty());
}

// The facing-axis offset of every frame, forward, facing +x.
std::vector<int32_t> ForwardOffsets(int32_t anim) {
  // Collects glide[0], the x offset, from a fresh bench facing +x that steps forward once.
  StepBench b;
  std::vector<int32_t> out;
  for (const Frame& f : PlanStep(b.w, StepNumbered(0), AnimationSetting::Level(anim)).frames) out.push_back(f.glide[0]);
  return out;
}

// For n = 2^L frames, frame k sits at (n-k)*10000/n; level 2 gives 3/4, 2/4, 1/4 and 0 of a cell.
TEST(PlayStep, GlideOffsetsForEveryLevel) {
  using V = std::vector<int32_t>;
  EXPECT_EQ(ForwardOffsets(0), (V{0}));
  EXPECT_EQ(ForwardOffsets(1), (V{5000, 0}));
  EXPECT_EQ(ForwardOffsets(2), (V{7500, 5000, 2500, 0}));
  EXPECT_EQ(ForwardOffsets(3), (V{8750, 7500, 6250, 5000, 3750, 2500, 1250, 0}));
  // The first frames of the fine levels; .5 goes to the even neighbour.
  struct Prefix {
    int32_t anim;
    V head;
  };
  // Level 5, k = 3: 29*10000/32 = 9062.5, which the table expects as 9062.
  const Prefix prefixes[] = {
      {4, {9375, 8750, 8125, 7500}},
      {5, {9688, 9375, 9062, 8750, 8438, 8125, 7812}},
      {6, {9844, 9688, 9531, 9375, 9219, 9062}},
  };
  for (const Prefix& p : prefixes) {
    const V all = ForwardOffsets(p.anim);
    ASSERT_EQ(all.size(), size_t{1} << p.anim);
    // Only the first head.size() frames are compared exactly; the loop below bounds the rest.
    EXPECT_EQ(V(all.begin(), all.begin() + static_cast<long>(p.head.size())), p.head) << p.anim;
    const int32_t n = 1 << p.anim;
    for (int32_t k = 1; k <= n; ++k) {
      const double exact = (n - k) * 10000.0 / n;
      // Every frame lies within half a unit of the exact value, so rounding is the only error
      // allowed.
      EXPECT_LE(std::abs(all[static_cast<size_t>(k - 1)] - exact), 0.5) << p.anim << " frame " << k;
    }
    EXPECT_EQ(all.back(), 0);
  }
}

// Turn 4 twice makes forward -x, yet a forward glide is still +5000 on axis 0, so the sign tracks
// forward or back and not the world direction.
TEST(PlayStep, GlideSignFollowsStepNotFacing) {
  // Facing +x, -y (after turning right) and +w (after turning into the fourth); forward positive, back negative.
  struct Case {
    std::vector<int> turns;
    int axis;
    Vec4 ahead;
  };
  const Case cases[] = {
      {{}, 0, {9, 8, 8, 8}}, {{1}, 1, {8, 7, 8, 8}}, {{4}, 3, {8, 8, 8, 9}}, {{4, 4}, 0, {7, 8, 8, 8}}};
  for (const Case& c : cases) {
    for (int16_t index : {int16_t{0}, int16_t{1}}) {
      StepBench b;
      for (int k : c.turns) b.w.facing = Turned(b.w, b.w.facing, k);
      const Mat4 dir = b.w.facing;
      const StepPlan plan = PlanStep(b.w, StepNumbered(index), AnimationSetting::Level(1));
      SCOPED_TRACE(testing::Message() << "axis " << c.axis << " index " << index);
      ASSERT_EQ(plan.kind, StepKind::Move);
      Vec4 expectPos = c.ahead;
      // The cell behind mirrors the cell ahead through (8,8,8,8); for example 16 - 9 = 7.
      if (index == 1)
        for (int k = 0; k < 4; ++k) expectPos[k] = 16 - c.ahead[k];
      EXPECT_EQ(b.w.position, expectPos);
      ASSERT_EQ(plan.frames.size(), 2u);
      Vec4 middle{};
      middle[static_cast<size_t>(c.axis)] = index == 1 ? -5000 : 5000;
      EXPECT_EQ(plan.frames[0].glide, middle);
      EXPECT_EQ(plan.frames[1].glide, Vec4{});
      // A step does not turn, so every frame keeps the starting facing as its view.
      for (const Frame& f : plan.frames) EXPECT_EQ(f.view, Times10000(dir));
    }
  }
}

// Level 0 gives a single frame with zero glide. The turns {2, 7} make the facing non-identity, so
// the view check means something.
TEST(PlayStep, OneStageDrawsOneStillFrame) {
  StepBench b;
  b.Face({2, 7});
  const Mat4 dir = b.w.facing;
  const StepPlan plan = PlanStep(b.w, StepNumbered(0), AnimationSetting::Level(0));
  ASSERT_EQ(plan.kind, StepKind::Move);
  ASSERT_EQ(plan.frames.size(), 1u);
  EXPECT_EQ(plan.frames[0].glide, Vec4{});
  EXPECT_EQ(plan.frames[0].view, Times10000(dir));
}

TEST(PlayStep, LevelBeyondSixAnimatesAsSix) {
  StepBench b;
  // Level 40 is capped at six, giving 2^6 = 64 frames.
  EXPECT_EQ(PlanStep(b.w, StepNumbered(0), AnimationSetting::Level(40)).frames.size(), 64u);
}

// At level 2, n = 4 and k = 1 give 3/4 of 10000; a back step negates this to -7500.
TEST(PlayStep, FirstFrameOfAStepBackStartsThreeQuartersAway) {
  StepBench b;
  const StepPlan plan = PlanStep(b.w, StepNumbered(1), AnimationSetting::Level(2));
  ASSERT_FALSE(plan.frames.empty());
  EXPECT_EQ(plan.frames[0].glide, (Vec4{-7500, 0, 0, 0}));
  EXPECT_EQ(plan.frames[0].view, ScaledView(IdentityDir()));
}

}  // namespace
}  // namespace orvane
