#include <gtest/gtest.h>

#include <algorithm>

#include "view/colour_vision.h"
#include "view/palette.h"

namespace orvane {
namespace {

constexpr double LeastDifference = 20.0;  // CIEDE2000, under every simulated colour vision
constexpr double LeastContrast = 7.0;

const char* VisionName(ColourVision v) {
  switch (v) {
    case ColourVision::Protanopia: return "protanopia";
    case ColourVision::Deuteranopia: return "deuteranopia";
    case ColourVision::Tritanopia: return "tritanopia";
    case ColourVision::Typical: break;
  }
  return "typical";
}

TEST(Palette, ColourBlindPairsStayApartForEveryVision) {
  const Palette& p = PaletteOf(PaletteKind::ColourBlind);
  const std::vector<ColourPair> pairs = PairsToTellApart(p);
  ASSERT_GE(pairs.size(), 30u);  // the looks, the player, marks, patterns and the view's colours
  for (const ColourPair& pair : pairs)
    for (const ColourVision v : EveryColourVision)
      EXPECT_GE(DeltaE2000(AsSeenWith(pair.a, v), AsSeenWith(pair.b, v)), LeastDifference)
          << pair.what << " under " << VisionName(v);
}

TEST(Palette, HighContrastMarksAndTextsStandOutSevenToOne) {
  const Palette& p = PaletteOf(PaletteKind::Contrast);
  const std::vector<ColourPair> pairs = MarksOnGrounds(p);
  ASSERT_GE(pairs.size(), 20u);
  for (const ColourPair& pair : pairs) EXPECT_GE(ContrastRatio(pair.a, pair.b), LeastContrast) << pair.what;
}

// The checks above would pass on a palette of its own colours alone: they must be able to fail.
TEST(Palette, TheChecksCatchAColourTheStandardPaletteOnlyTellsByHue) {
  const Palette& standard = PaletteOf(PaletteKind::Standard);
  double least = 1e9;
  for (const ColourPair& pair : PairsToTellApart(standard))
    least = std::min(
        least, DeltaE2000(AsSeenWith(pair.a, ColourVision::Tritanopia), AsSeenWith(pair.b, ColourVision::Tritanopia)));
  EXPECT_LT(least, LeastDifference);
}

// The standard palette is the game's colours before there were palettes, value for value: players'
// eyes and the pictures in the docs rely on them.
TEST(Palette, StandardIsTheGamesOwnColours) {
  const Palette& p = PaletteOf(PaletteKind::Standard);
  EXPECT_FALSE(p.maze);  // each maze keeps its own wall colour
  const MapColours& m = p.map;
  const std::vector<std::pair<Rgb, Rgb>> kept = {{m.background, MakeRgb(0x20, 0x20, 0x20)},
                                                 {m.unknown, MakeRgb(0x44, 0x44, 0x44)},
                                                 {m.seenOpen, MakeRgb(0x9A, 0x9A, 0x9A)},
                                                 {m.seenDot, MakeRgb(0x5A, 0x5A, 0x5A)},
                                                 {m.visited, MakeRgb(0xF2, 0xF2, 0xF2)},
                                                 {m.wall, MakeRgb(0x00, 0x72, 0xB2)},
                                                 {m.wallHatch, MakeRgb(0x4D, 0xA6, 0xE0)},
                                                 {m.goal, MakeRgb(0xE6, 0x9F, 0x00)},
                                                 {m.goalDark, MakeRgb(0x4A, 0x33, 0x00)},
                                                 {m.player, MakeRgb(0xF0, 0xE4, 0x42)},
                                                 {m.facing, MakeRgb(0, 0, 0)},
                                                 {m.mark, MakeRgb(0xCC, 0x44, 0x99)},
                                                 {m.markRing, MakeRgb(0, 0, 0)},
                                                 {m.frame, MakeRgb(0xF0, 0xE4, 0x42)},
                                                 {m.label, MakeRgb(0xB8, 0xB8, 0xB8)},
                                                 {m.nearer.colour, MakeRgb(0xF0, 0xE4, 0x42)}};
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].first, kept[i].second) << "colour " << i;
  EXPECT_FALSE(m.markHalo);
  EXPECT_FALSE(m.nearer.edge);
  EXPECT_EQ(SwatchText(p, MakeRgb(0, 255, 0)), MakeRgb(255, 255, 255));  // white on any swatch, as ever
}

TEST(Palette, TextTakesTheBetterOfBlackAndWhite) {
  EXPECT_EQ(TextOn(MakeRgb(0x9A, 0x9A, 0x9A)), MakeRgb(0, 0, 0));
  EXPECT_EQ(TextOn(MakeRgb(0x00, 0x00, 0xA0)), MakeRgb(255, 255, 255));
  EXPECT_EQ(SwatchText(PaletteOf(PaletteKind::Contrast), MakeRgb(255, 255, 255)), MakeRgb(0, 0, 0));
}

}  // namespace
}  // namespace orvane
