#include <gtest/gtest.h>

#include <cmath>

#include "play/motion.h"
#include "world/random.h"

namespace orvane {
namespace {

World Fresh() {
  World w;
  InitWorld(w);
  return w;
}

Vec4 Column(const Mat4& m, int v) { return {At(m, 0, v), At(m, 1, v), At(m, 2, v), At(m, 3, v)}; }

TEST(PlayTurn, PairsAndFourEqualTurnsRestoreDir) {
  World w = Fresh();
  PlanTurn(w, 7, -1);
  PlanTurn(w, 2, -1);   // some pose away from the identity
  const Mat4 start = w.Dir;
  for (int16_t k = 0; k < 6; ++k) {
    PlanTurn(w, static_cast<int16_t>(2 * k), 1);
    PlanTurn(w, static_cast<int16_t>(2 * k + 1), -1);
    EXPECT_EQ(w.Dir, start) << "plane " << k;
    PlanTurn(w, static_cast<int16_t>(2 * k + 1), 0);
    PlanTurn(w, static_cast<int16_t>(2 * k), 3);
    EXPECT_EQ(w.Dir, start) << "plane " << k;
  }
  for (int16_t k = 0; k < 12; ++k) {
    for (int i = 0; i < 4; ++i) {
      PlanTurn(w, k, -1);
      if (i < 3) {
        EXPECT_NE(w.Dir, start) << "turn " << k;
      }
    }
    EXPECT_EQ(w.Dir, start) << "turn " << k;
  }
}

TEST(PlayTurn, AxesFromIdentity) {
  World left = Fresh();
  EXPECT_TRUE(PlanTurn(left, 0, -1).empty());
  EXPECT_EQ(Column(left.Dir, 0), (Vec4{0, 1, 0, 0}));
  EXPECT_EQ(Column(left.Dir, 1), (Vec4{-1, 0, 0, 0}));
  EXPECT_EQ(Column(left.Dir, 2), (Vec4{0, 0, 1, 0}));
  World deeper = Fresh();
  PlanTurn(deeper, 4, 2);
  EXPECT_EQ(Column(deeper.Dir, 0), (Vec4{0, 0, 0, 1}));
  EXPECT_EQ(Column(deeper.Dir, 3), (Vec4{-1, 0, 0, 0}));
  EXPECT_EQ(Column(deeper.Dir, 1), (Vec4{0, 1, 0, 0}));
}

TEST(PlayTurn, TwoStageMiddleFrameIsAt45Degrees) {
  World w = Fresh();
  const auto frames = PlanTurn(w, 0, 1);
  ASSERT_EQ(frames.size(), 2u);
  // Forward swings from +x towards +y, left from +y towards -x; up and fourth stay.
  const Mat4 middle = {7071, 7071, 0, 0, -7071, 7071, 0, 0, 0, 0, 10000, 0, 0, 0, 0, 10000};
  EXPECT_EQ(frames[0].ViewMatrix, middle);
  EXPECT_EQ(frames[1].ViewMatrix, ScaledView(w.Dir));
  for (const Frame& f : frames) EXPECT_EQ(f.MoveOffset, Vec4{});
}

TEST(PlayTurn, FourStageFramesFollowTheAngle) {
  World w = Fresh();
  const auto frames = PlanTurn(w, 10, 2);   // up <- fourth, fourth <- -up
  ASSERT_EQ(frames.size(), 4u);
  const int32_t cosines[] = {9239, 7071, 3827};   // 22.5, 45, 67.5 degrees
  for (size_t k = 0; k < 3; ++k) {
    const Mat4& m = frames[k].ViewMatrix;
    EXPECT_EQ(Column(m, 2), (Vec4{0, 0, cosines[k], cosines[2 - k]})) << k;
    EXPECT_EQ(Column(m, 3), (Vec4{0, 0, -cosines[2 - k], cosines[k]})) << k;
    EXPECT_EQ(Column(m, 0), (Vec4{10000, 0, 0, 0}));
  }
}

TEST(PlayTurn, LastFrameIsNewDirForEveryTurnAndLevel) {
  for (int16_t k = 0; k < 12; ++k) {
    for (int32_t anim = 0; anim <= 6; ++anim) {
      World w = Fresh();
      PlanTurn(w, 9, -1);
      const Mat4 before = ScaledView(w.Dir);
      const auto frames = PlanTurn(w, k, anim);
      ASSERT_EQ(frames.size(), size_t{1} << anim) << k << " " << anim;
      EXPECT_EQ(frames.back().ViewMatrix, ScaledView(w.Dir)) << k << " " << anim;
      // In between, the two swinging columns keep their length and the other two stay put.
      for (size_t f = 0; f + 1 < frames.size(); ++f) {
        const Mat4& m = frames[f].ViewMatrix;
        for (int v = 0; v < 4; ++v) {
          double len2 = 0;
          for (int a = 0; a < 4; ++a) len2 += double(At(m, a, v)) * At(m, a, v);
          EXPECT_NEAR(std::sqrt(len2), 10000.0, 1.0) << k << " " << anim << " frame " << f;
          const bool turning = Column(before, v) != Column(frames.back().ViewMatrix, v);
          if (!turning) {
            EXPECT_EQ(Column(m, v), Column(before, v));
          }
        }
      }
    }
  }
}

TEST(PlayTurn, SixtyFourStagesSwingSteadily) {
  World w = Fresh();
  const auto frames = PlanTurn(w, 1, 6);   // forward <- -left: x component falls, -y grows
  ASSERT_EQ(frames.size(), 64u);
  for (size_t f = 1; f < 63; ++f) {
    EXPECT_LT(At(frames[f].ViewMatrix, 0, 0), At(frames[f - 1].ViewMatrix, 0, 0));
    EXPECT_LT(At(frames[f].ViewMatrix, 1, 0), At(frames[f - 1].ViewMatrix, 1, 0));
  }
  EXPECT_EQ(At(frames[31].ViewMatrix, 0, 0), 7071);
  EXPECT_EQ(At(frames[31].ViewMatrix, 1, 0), -7071);
  EXPECT_EQ(At(frames[62].ViewMatrix, 0, 0), 245);    // 10000 cos(63/128 of a half turn)
  EXPECT_EQ(At(frames[62].ViewMatrix, 1, 0), -9997);
}

TEST(PlayTurn, LongRandomSequenceKeepsAProperSignedPermutation) {
  World w = Fresh();
  Random rng;
  rng.SeedClock(2024);
  for (int i = 0; i < 5000; ++i) {
    const auto k = static_cast<int16_t>(rng.NextBits() % 12);
    const auto anim = static_cast<int32_t>(rng.NextBits() % 8) - 1;
    const auto frames = PlanTurn(w, k, anim);
    ASSERT_TRUE(IsProperSignedPermutation(w.Dir)) << "after turn " << i;
    if (anim >= 0) {
      ASSERT_EQ(frames.back().ViewMatrix, ScaledView(w.Dir));
    }
  }
}

TEST(PlayTurn, IndexOutsideTheTableDoesNothing) {
  World w = Fresh();
  EXPECT_TRUE(PlanTurn(w, 12, 3).empty());
  EXPECT_TRUE(PlanTurn(w, -1, 3).empty());
  EXPECT_EQ(w.Dir, IdentityDir());
}

}  // namespace
}  // namespace orvane
