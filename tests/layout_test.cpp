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

TEST(Layout, StartingWindowClipsTheViewToTheInnerHeight) {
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

TEST(Layout, WindowsAreKeptInsideTheScreensFreeArea) {
  const Rect area{0, 0, 640, 450};  // 1280 x 900 at scale 2
  const Size minimum{185, 264};
  struct Case {
    Rect window, fitted;
  };
  const Case cases[] = {
      {{100, 72, 566, 439}, {74, 11, 566, 439}},   // past the right and bottom edges: moved back
      {{100, 72, 300, 300}, {100, 72, 300, 300}},  // fits: left alone
      {{-40, -10, 300, 300}, {0, 0, 300, 300}},    // past the top left
      {{100, 72, 900, 700}, {0, 0, 640, 450}},     // larger than the screen: shrunk to it
      {{100, 72, 900, 200}, {0, 72, 640, 264}},    // never below the minimum
      {{10, 10, 100, 100}, {10, 10, 185, 264}},    // the minimum holds however small
  };
  for (const Case& c : cases) EXPECT_EQ(FitInside(c.window, area, minimum), c.fitted) << c.window.left;
  // A panel on the left moves the area; a screen smaller than the minimum puts the window at its corner.
  EXPECT_EQ(FitInside({0, 0, 300, 300}, {48, 24, 800, 600}, minimum), (Rect{48, 24, 300, 300}));
  EXPECT_EQ(FitInside({50, 50, 300, 300}, {0, 0, 150, 150}, minimum), (Rect{0, 0, 185, 264}));
}

}  // namespace
}  // namespace orvane
