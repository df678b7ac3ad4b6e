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

namespace orvane {
namespace {

// The map beside the game window, or over it where the screen has no room.
TEST(PlaceBeside, BesideWhereThereIsRoomElseOverTheGameClearOfThePanel) {
  const Size wanted{590, 800}, minimum{460, 700};
  const auto PlaceBeside = [](Size wanted, Size legible, Rect area, Rect game, Rect panel) {
    return orvane::PlaceBeside({wanted, legible, {320, 300}}, area, game, panel);
  };
  const Rect screen{0, 0, 1280, 900};
  const Rect panel{560, 90, 130, 430};
  // Room on the right: there, level with the game window.
  EXPECT_EQ(PlaceBeside(wanted, minimum, screen, {100, 60, 580, 480}, panel), (Rect{688, 60, 590, 800}));
  // The game window at the right edge: on its left instead.
  EXPECT_EQ(PlaceBeside(wanted, minimum, screen, {660, 60, 580, 480}, {1100, 90, 130, 430}), (Rect{62, 60, 590, 800}));
  // Less room than wanted but more than the minimum: as large as the strip allows.
  EXPECT_EQ(PlaceBeside(wanted, minimum, screen, {150, 60, 580, 480}, panel), (Rect{738, 60, 542, 800}));
  // Taller than the screen: cut to it.
  EXPECT_EQ(PlaceBeside({590, 1200}, minimum, screen, {100, 60, 580, 480}, panel), (Rect{688, 0, 590, 900}));
}

// Over the game window clear of its panel, at the legible size where a free side takes it, else as
// large as the largest free side takes, down to the least size; never over the panel while any
// room clear of it takes the least size. The rectangles are those of a 1280 x 900 screen at the
// scales a player may run at (logical pixels, frames counted), and full screen.
TEST(PlaceBeside, OverTheGameClearOfThePanelAtEveryScale) {
  struct Case {
    const char* what;
    Rect screen, game, panel;
    Size legible, least;
    bool legibleFits;
  };
  const Case cases[] = {
      {"scale 2 on 1280 x 900",
       {0, 0, 640, 450},
       {73, 10, 567, 437},
       {509, 42, 130, 400},
       {596, 350},
       {350, 420},
       false},
      {"scale 1.5 on 1280 x 900",
       {0, 0, 853, 600},
       {100, 40, 740, 560},
       {680, 80, 150, 500},
       {470, 420},
       {350, 420},
       true},
      {"full screen at scale 1",
       {0, 0, 1280, 900},
       {0, 0, 1280, 900},
       {1150, 40, 130, 520},
       {580, 700},
       {350, 420},
       true},
      {"full screen at scale 2",
       {0, 0, 640, 450},
       {0, 0, 640, 450},
       {510, 20, 130, 260},
       {596, 350},
       {350, 420},
       false},
      {"a panel along the top", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 100}, {300, 300}, {200, 200}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rect r = PlaceBeside({{900, 900}, c.legible, c.least}, c.screen, c.game, c.panel);
    if (c.legibleFits) {
      EXPECT_EQ(r.width, c.legible.w);
      EXPECT_EQ(r.height, c.legible.h);
    } else {
      EXPECT_GE(r.width, c.least.w);
      EXPECT_GE(r.height, c.least.h);
    }
    EXPECT_EQ(FitInside(r, c.screen, c.least), r);  // inside the screen
    const bool apart = r.left + r.width <= c.panel.left || c.panel.left + c.panel.width <= r.left ||
                       r.top + r.height <= c.panel.top || c.panel.top + c.panel.height <= r.top;
    EXPECT_TRUE(apart) << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
  // Nowhere clear of the panel: the least window, inside the screen.
  const Rect cramped =
      PlaceBeside({{900, 900}, {300, 300}, {200, 200}}, {0, 0, 400, 400}, {0, 0, 400, 400}, {0, 0, 400, 400});
  EXPECT_EQ(cramped, (Rect{0, 0, 200, 200}));
}

}  // namespace
}  // namespace orvane
