/*
 * Pins down the world's basic rules with GoogleTest: the order of the linear cell index, the
 * start-up values InitWorld sets, which orientation matrices pass the proper signed permutation
 * check, how a start snapshot comes back on reset, and how the random source behaves once seeded.
 * Each test builds its own World or Random, so no state passes from one test to another. The
 * pinned numbers guard the maze layouts: a changed index order, turn table or generator fails
 * these checks.
 */
#include <gtest/gtest.h>

#include "world/random.h"
#include "world/world.h"

namespace orvane {
namespace {

TEST(World, LinearIndexIsXFastest) {
  // The values fit a stride of 21 cells per axis with x fastest: 9261 is 21³, one step in w, and
  // 16·(1+21+441+9261) gives 155584.
  EXPECT_EQ(CellIndex(16, 16, 16, 16), 155584);
  EXPECT_EQ(CellIndex(4, 4, 4, 4), 38896);
  EXPECT_EQ(CellIndex(1, 0, 0, 0), 1);
  EXPECT_EQ(CellIndex(0, 0, 0, 1), 9261);
}

TEST(World, InitSetsStartUpValues) {
  World w;
  InitWorld(w);
  EXPECT_EQ(w.facing, IdentityDir());
  EXPECT_EQ(w.dimension, Dimension::Four);
  EXPECT_EQ(w.mode, Mode::ChoosingMode);
  EXPECT_EQ(w.position, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.turnTable[0], "1211011111211112");
  EXPECT_EQ(w.turnTable[11], "2111121111101121");
}

TEST(World, SignedPermutationCheckRejectsBadMatrices) {
  Mat4 swap{};  // a reflection: rows x and y swapped, determinant -1
  At(swap, 1, 0) = 1;
  At(swap, 0, 1) = 1;
  At(swap, 2, 2) = 1;
  At(swap, 3, 3) = 1;
  EXPECT_FALSE(IsProperSignedPermutation(swap));
  // Row 0 and column 1 each gain a second nonzero entry, which the check must refuse even though
  // every entry is 0 or 1.
  Mat4 twice = IdentityDir();
  At(twice, 0, 1) = 1;
  EXPECT_FALSE(IsProperSignedPermutation(twice));
  Mat4 big = IdentityDir();
  At(big, 0, 0) = 2;
  EXPECT_FALSE(IsProperSignedPermutation(big));
  // Flipping two signs keeps the determinant at +1 (a half turn in the xy plane), so this one must
  // pass.
  Mat4 flipTwo = IdentityDir();
  At(flipTwo, 0, 0) = -1;
  At(flipTwo, 1, 1) = -1;
  EXPECT_TRUE(IsProperSignedPermutation(flipTwo));
}

TEST(World, SnapshotAndResetRoundTrip) {
  World w;
  InitWorld(w);
  w.mode = Mode::Tower;
  // Two turns give a facing that is saved in dir and compared after the reset.
  w.facing = Turned(w, Turned(w, w.facing, 0), 10);
  const Mat4 dir = w.facing;
  SnapshotStart(w, {16, 8, 4, 12});
  w.position = {5, 5, 5, 5};
  w.facing = IdentityDir();
  ResetToStart(w);
  EXPECT_EQ(w.position, (Vec4{16, 8, 4, 12}));
  EXPECT_EQ(w.facing, dir);

  w.mode = Mode::Practice;  // practice always starts at the corner facing +x
  ResetToStart(w);
  EXPECT_EQ(w.position, (Vec4{4, 4, 4, 4}));
  EXPECT_EQ(w.facing, IdentityDir());
}

TEST(Random, FloorSeedRestartsTheSameSequence) {
  Random a, b;
  a.SeedFloor(12);
  a.Next();
  a.SeedFloor(99);
  b.SeedFloor(99);
  // The draw made under seed 12 leaves no trace once the floor seed is set again: both generators
  // match for all 100 draws, and ASSERT stops at the first mismatch.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
  Random c;
  c.SeedFloor(100);
  EXPECT_NE(a.Next(), c.Next());
}

TEST(Random, ValuesLieInUnitIntervalAndAreSpread) {
  Random r;
  r.SeedClock(123456789);
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const double v = r.Next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    // Next stays below 1.0, so the bucket index is always 0 to 9.
    ++buckets[static_cast<int>(v * 10)];
  }
  // Each bucket expects 10000 of the 100000 draws; 500 allows five percent either way.
  for (int b : buckets) EXPECT_NEAR(b, 10000, 500);
  EXPECT_EQ(r.Draws(), 100000u);
}

TEST(Random, PinnedFirstValues) {
  // A change of the generator, the seeding or the conversion would move every tower floor.
  Random r;
  r.SeedFloor(1);
  EXPECT_EQ(r.NextBits(), 15906722195525384134ull);
  EXPECT_DOUBLE_EQ(r.Next(), 0.23305560192349972);
}

}  // namespace
}  // namespace orvane
