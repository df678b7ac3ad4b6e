#include <gtest/gtest.h>

#include "view/layout.h"

namespace orvane {
namespace {

TEST(Layout, TooSmallWindowsAreEnlargedHeightFirst) {
  EXPECT_EQ(EnlargeToMinimum({8610, 3000})->h, 3960);
  EXPECT_EQ(EnlargeToMinimum({8610, 3000})->w, 8610);
  EXPECT_EQ(EnlargeToMinimum({2000, 6615})->w, 2775);
  EXPECT_EQ(EnlargeToMinimum({2000, 3000})->h, 3960);  // the width follows on the next resize
  EXPECT_FALSE(EnlargeToMinimum({2775, 3960}));
}

TEST(Layout, WideAndNarrowSwitchAt6390) {
  const auto wide = ArrangeWindow({6390, 6615}, {6270, 5925});
  ASSERT_TRUE(wide);
  EXPECT_TRUE(wide->wide);
  EXPECT_EQ(wide->panelWidth, 1935);
  EXPECT_EQ(wide->goalLeft, 4300);
  EXPECT_TRUE(wide->goalCaptionVisible);
  EXPECT_EQ(wide->stripWidth, 6675);

  const auto narrow = ArrangeWindow({6389, 6615}, {6269, 5925});
  ASSERT_TRUE(narrow);
  EXPECT_FALSE(narrow->wide);
  EXPECT_EQ(narrow->panelWidth, 1450);
  EXPECT_EQ(narrow->goalLeft, 1400);
  EXPECT_FALSE(narrow->goalCaptionVisible);
  EXPECT_EQ(narrow->stripWidth, 1400 + 2175);
}

TEST(Layout, DocumentedExampleClipsTheViewToTheInnerHeight) {
  const auto l = ArrangeWindow({8610, 6615}, {8490, 5925});
  ASSERT_TRUE(l);
  EXPECT_EQ(l->panelLeft, 6555);
  EXPECT_EQ(l->viewWidth, 6555);
  EXPECT_EQ(l->viewHeight, 5925);
  EXPECT_EQ(l->viewTop, 0);
  EXPECT_TRUE(l->viewTakesFullHeight);
  EXPECT_EQ(l->stripTop, 5550);
  EXPECT_EQ(l->lineRight, 8490);
}

TEST(Layout, TallWindowCentresASquareView) {
  const auto l = ArrangeWindow({6500, 9000}, {6380, 8310});
  ASSERT_TRUE(l);
  EXPECT_EQ(l->viewWidth, 6380 - 1935);
  EXPECT_EQ(l->viewHeight, l->viewWidth);
  EXPECT_EQ(l->viewTop, (8310 - l->viewHeight) / 2);
  EXPECT_FALSE(l->viewTakesFullHeight);
}

TEST(Layout, MinimisedOrTinyWindowsDoNotFail) {
  EXPECT_FALSE(ArrangeWindow({2775, 3960}, {0, 0}));
  const auto tiny = ArrangeWindow({2775, 3960}, {1000, 3000});  // narrower than the panel
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->viewWidth, 0);
  EXPECT_EQ(tiny->viewHeight, 0);
}

TEST(Layout, CentringDropsHalves) {
  EXPECT_EQ(CentreIn(395, 100), 147);
  EXPECT_EQ(CentreIn(100, 100), 0);
  EXPECT_EQ(CentreIn(50, 100), -25);
}

}  // namespace
}  // namespace orvane
