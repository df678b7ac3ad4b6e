/*
 * Tests PlanTurn, which applies one of twelve turns, TurnAt(0..11), to the world's facing and
 * returns its animation frames. Turns 2k and 2k+1 undo each other, and four of the same turn
 * restore the facing. A negative level returns no frames but still turns; indices outside the
 * table neither turn nor return frames. Level L gives 2^L frames that swing two view columns
 * through equal steps of a quarter turn, in fixed point with 1 stored as 10000, and end on
 * ScaledView of the new facing. The other two columns stay put and glide stays zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "play/motion.h"
#include "world/random.h"

namespace orvane {
namespace {

// A world straight from InitWorld, whose facing is IdentityDir.
World Fresh() {
  World w;
  InitWorld(w);
  return w;
}

// Column v is the world vector of view axis v.
Vec4 Column(const Mat4& m, int v) { return {At(m, 0, v), At(m, 1, v), At(m, 2, v), At(m, 3, v)}; }

// Two turns first leave a non-identity pose, so a turn that did nothing could not pass. The levels
// are mixed to show that animation has no effect on the facing.
TEST(PlayTurn, PairsAndFourEqualTurnsRestoreDir) {
  World w = Fresh();
  PlanTurn(w, TurnAt(7), AnimationSetting::Level(-1));
  PlanTurn(w, TurnAt(2), AnimationSetting::Level(-1));  // some pose away from the identity
  const Mat4 start = w.facing;
  for (int16_t k = 0; k < 6; ++k) {
    PlanTurn(w, TurnAt(static_cast<int16_t>(2 * k)), AnimationSetting::Level(1));
    PlanTurn(w, TurnAt(static_cast<int16_t>(2 * k + 1)), AnimationSetting::Level(-1));
    EXPECT_EQ(w.facing, start) << "plane " << k;
    PlanTurn(w, TurnAt(static_cast<int16_t>(2 * k + 1)), AnimationSetting::Level(0));
    PlanTurn(w, TurnAt(static_cast<int16_t>(2 * k)), AnimationSetting::Level(3));
    EXPECT_EQ(w.facing, start) << "plane " << k;
  }
  // Each turn has order four: three applications differ from the start and the fourth returns to
  // it.
  for (int16_t k = 0; k < 12; ++k) {
    for (int i = 0; i < 4; ++i) {
      PlanTurn(w, TurnAt(k), AnimationSetting::Level(-1));
      if (i < 3) {
        EXPECT_NE(w.facing, start) << "turn " << k;
      }
    }
    EXPECT_EQ(w.facing, start) << "turn " << k;
  }
}

// From identity, turn 0 sends forward to +y and left to -x; turn 4 sends forward to +w and the
// fourth axis to -x, leaving left alone.
TEST(PlayTurn, AxesFromIdentity) {
  World left = Fresh();
  EXPECT_TRUE(PlanTurn(left, TurnAt(0), AnimationSetting::Level(-1)).empty());
  EXPECT_EQ(Column(left.facing, 0), (Vec4{0, 1, 0, 0}));
  EXPECT_EQ(Column(left.facing, 1), (Vec4{-1, 0, 0, 0}));
  EXPECT_EQ(Column(left.facing, 2), (Vec4{0, 0, 1, 0}));
  World deeper = Fresh();
  PlanTurn(deeper, TurnAt(4), AnimationSetting::Level(2));
  EXPECT_EQ(Column(deeper.facing, 0), (Vec4{0, 0, 0, 1}));
  EXPECT_EQ(Column(deeper.facing, 3), (Vec4{-1, 0, 0, 0}));
  EXPECT_EQ(Column(deeper.facing, 1), (Vec4{0, 1, 0, 0}));
}

// The middle frame sits at 45 degrees, where 10000 cos 45° rounds to 7071.
TEST(PlayTurn, TwoStageMiddleFrameIsAt45Degrees) {
  World w = Fresh();
  const auto frames = PlanTurn(w, TurnAt(0), AnimationSetting::Level(1));
  ASSERT_EQ(frames.size(), 2u);
  // Forward swings from +x towards +y, left from +y towards -x; up and fourth stay.
  const Mat4 middle = {7071, 7071, 0, 0, -7071, 7071, 0, 0, 0, 0, 10000, 0, 0, 0, 0, 10000};
  EXPECT_EQ(frames[0].view, middle);
  EXPECT_EQ(frames[1].view, ScaledView(w.facing));
  for (const Frame& f : frames) EXPECT_EQ(f.glide, Vec4{});
}

TEST(PlayTurn, FourStageFramesFollowTheAngle) {
  World w = Fresh();
  const auto frames = PlanTurn(w, TurnAt(10), AnimationSetting::Level(2));  // up <- fourth, fourth <- -up
  ASSERT_EQ(frames.size(), 4u);
  // Frame k is at (k+1)·22.5°, and sin θ = cos(90°-θ), so the sine of frame k is cosines[2-k].
  const int32_t cosines[] = {9239, 7071, 3827};  // 22.5, 45, 67.5 degrees
  for (size_t k = 0; k < 3; ++k) {
    const Mat4& m = frames[k].view;
    EXPECT_EQ(Column(m, 2), (Vec4{0, 0, cosines[k], cosines[2 - k]})) << k;
    EXPECT_EQ(Column(m, 3), (Vec4{0, 0, -cosines[2 - k], cosines[k]})) << k;
    EXPECT_EQ(Column(m, 0), (Vec4{10000, 0, 0, 0}));
  }
}

// Starting from the pose after TurnAt(9), every turn at every level 0..6 is checked.
TEST(PlayTurn, LastFrameIsNewDirForEveryTurnAndLevel) {
  for (int16_t k = 0; k < 12; ++k) {
    for (int32_t anim = 0; anim <= 6; ++anim) {
      World w = Fresh();
      PlanTurn(w, TurnAt(9), AnimationSetting::Level(-1));
      const Mat4 before = ScaledView(w.facing);
      const auto frames = PlanTurn(w, TurnAt(k), AnimationSetting::Level(anim));
      ASSERT_EQ(frames.size(), size_t{1} << anim) << k << " " << anim;
      EXPECT_EQ(frames.back().view, ScaledView(w.facing)) << k << " " << anim;
      // In between, the two swinging columns keep their length and the other two stay put.
      for (size_t f = 0; f + 1 < frames.size(); ++f) {
        const Mat4& m = frames[f].view;
        for (int v = 0; v < 4; ++v) {
          double len2 = 0;
          for (int a = 0; a < 4; ++a) len2 += double(At(m, a, v)) * At(m, a, v);
          // Each column keeps length 10000 within one unit despite integer rounding.
          EXPECT_NEAR(std::sqrt(len2), 10000.0, 1.0) << k << " " << anim << " frame " << f;
          // A column counts as turning when it differs between the start and the last frame.
          const bool turning = Column(before, v) != Column(frames.back().view, v);
          if (!turning) {
            EXPECT_EQ(Column(m, v), Column(before, v));
          }
        }
      }
    }
  }
}

// With 64 frames, frame f sits at (f+1)/64 of a quarter turn, so both swinging components change
// strictly at every step.
TEST(PlayTurn, SixtyFourStagesSwingSteadily) {
  World w = Fresh();
  const auto frames =
      PlanTurn(w, TurnAt(1), AnimationSetting::Level(6));  // forward <- -left: x component falls, -y grows
  ASSERT_EQ(frames.size(), 64u);
  for (size_t f = 1; f < 63; ++f) {
    EXPECT_LT(At(frames[f].view, 0, 0), At(frames[f - 1].view, 0, 0));
    EXPECT_LT(At(frames[f].view, 1, 0), At(frames[f - 1].view, 1, 0));
  }
  // Frame 31 is 32 of 64 steps, exactly 45 degrees.
  EXPECT_EQ(At(frames[31].view, 0, 0), 7071);
  EXPECT_EQ(At(frames[31].view, 1, 0), -7071);
  EXPECT_EQ(At(frames[62].view, 0, 0), 245);  // 10000 cos(63/128 of a half turn)
  EXPECT_EQ(At(frames[62].view, 1, 0), -9997);
}

// Thousands of random turns at mixed levels check that the integer facing stays a signed
// permutation and that every animated turn ends on it.
TEST(PlayTurn, LongRandomSequenceKeepsAProperSignedPermutation) {
  for (const uint64_t seed : {2024u, 7u}) {
    World w = Fresh();
    Random rng;
    rng.SeedClock(seed);
    for (int i = 0; i < 5000; ++i) {
      const auto k = static_cast<int16_t>(rng.NextBits() % 12);
      // NextBits() % 8 - 1 spans levels -1 to 6, so unanimated turns are included.
      const auto anim = static_cast<int32_t>(rng.NextBits() % 8) - 1;
      const auto frames = PlanTurn(w, TurnAt(k), AnimationSetting::Level(anim));
      ASSERT_TRUE(IsProperSignedPermutation(w.facing)) << "seed " << seed << ", after turn " << i;
      if (anim >= 0) {
        ASSERT_EQ(frames.back().view, ScaledView(w.facing)) << "seed " << seed << ", after turn " << i;
      }
    }
  }
}

// Both 12 and -1 lie outside the twelve entries: no frames, and the facing stays identity.
TEST(PlayTurn, IndexOutsideTheTableDoesNothing) {
  World w = Fresh();
  EXPECT_TRUE(PlanTurn(w, TurnAt(12), AnimationSetting::Level(3)).empty());
  EXPECT_TRUE(PlanTurn(w, TurnAt(-1), AnimationSetting::Level(3)).empty());
  EXPECT_EQ(w.facing, IdentityDir());
}

}  // namespace
}  // namespace orvane
