// The colour arithmetic palettes are chosen by: pinned against published values.
#include <gtest/gtest.h>

#include "view/colour_vision.h"

namespace orvane {
namespace {

TEST(ColourVision, DeltaE2000MatchesPublishedPairs) {
  // From sRGB: identical colours, black and white, and near-neighbours whose differences are known
  // from the CIEDE2000 reference implementations.
  EXPECT_NEAR(DeltaE2000(MakeRgb(10, 20, 30), MakeRgb(10, 20, 30)), 0, 1e-9);
  EXPECT_NEAR(DeltaE2000(MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)), 100, 0.01);
  EXPECT_NEAR(DeltaE2000(MakeRgb(255, 0, 0), MakeRgb(0, 0, 255)), 52.88, 0.05);
  EXPECT_NEAR(DeltaE2000(MakeRgb(255, 0, 0), MakeRgb(0, 255, 0)), 86.61, 0.05);
  EXPECT_NEAR(DeltaE2000(MakeRgb(128, 128, 128), MakeRgb(130, 128, 128)),
              DeltaE2000(MakeRgb(130, 128, 128), MakeRgb(128, 128, 128)), 1e-9);
}

// Each kind of dichromacy takes away the contrast of its own confusion colours (red and green for
// the red- and green-blind, blue and green for the blue-blind) and leaves the others' pairs alone;
// grey stays grey for all.
TEST(ColourVision, SimulationsTakeAwayTheirOwnContrast) {
  const auto seen = [](Rgb a, Rgb b, ColourVision v) { return DeltaE2000(AsSeenWith(a, v), AsSeenWith(b, v)); };
  const Rgb red = MakeRgb(210, 40, 40), green = MakeRgb(60, 160, 40);
  const Rgb blue = MakeRgb(40, 80, 220), bluishGreen = MakeRgb(40, 170, 120);
  const struct {
    ColourVision vision;
    Rgb a, b;          // a pair it confuses
    Rgb keptA, keptB;  // a pair it keeps apart
  } cases[] = {{ColourVision::Protanopia, red, green, blue, bluishGreen},
               {ColourVision::Deuteranopia, red, green, blue, bluishGreen},
               {ColourVision::Tritanopia, blue, bluishGreen, red, green}};
  for (const auto& c : cases) {
    EXPECT_LT(seen(c.a, c.b, c.vision), 0.5 * seen(c.a, c.b, ColourVision::Typical)) << static_cast<int>(c.vision);
    EXPECT_GT(seen(c.keptA, c.keptB, c.vision), 0.85 * seen(c.keptA, c.keptB, ColourVision::Typical))
        << static_cast<int>(c.vision);
  }
  const Rgb grey = MakeRgb(128, 128, 128);
  for (const ColourVision v : EveryColourVision) EXPECT_LT(DeltaE2000(AsSeenWith(grey, v), grey), 1.5);
}

TEST(ColourVision, ContrastRatioRunsFromOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio(MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)), 21, 1e-6);
  EXPECT_NEAR(ContrastRatio(MakeRgb(90, 90, 90), MakeRgb(90, 90, 90)), 1, 1e-9);
  EXPECT_NEAR(ContrastRatio(MakeRgb(118, 118, 118), MakeRgb(255, 255, 255)), 4.54, 0.02);  // the 4.5:1 grey
}

}  // namespace
}  // namespace orvane
