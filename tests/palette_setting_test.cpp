/*
 * Checks how the palette choice lives in Orvane.ini. ReadPalette accepts only three exact values
 * under the [Orvane] section, falls back to the standard palette for anything else, and never
 * rewrites the file. WritePalette leaves the file alone when the choice is already in force and
 * otherwise sets Palette while keeping the other keys. Each case gets its own temporary folder and
 * SettingsFile, so no file carries over between cases.
 */
#include <gtest/gtest.h>

#include "flow/palette_setting.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

// The file's exact text paired with the palette that reading it must give.
struct Stored {
  const char* file;
  PaletteKind read;
};

// Only the three names count; anything else, in any spelling, is the standard palette.
TEST(PaletteSetting, ReadsTheThreeNamesAndNothingElse) {
  const Stored cases[] = {
      {"[Orvane]\r\nPalette=colourblind\r\n", PaletteKind::ColourBlind},
      {"[Orvane]\r\nPalette=contrast\r\n", PaletteKind::Contrast},
      {"[Orvane]\r\nPalette=standard\r\n", PaletteKind::Standard},
      {"[Orvane]\r\nPalette=\r\n", PaletteKind::Standard},
      {"[Orvane]\r\nPalette=colorblind\r\n", PaletteKind::Standard},
      {"[Orvane]\r\nPalette=2\r\n", PaletteKind::Standard},
      {"[Orvane]\r\nMusic=0\r\n", PaletteKind::Standard},
      {"[Other]\r\nPalette=contrast\r\n", PaletteKind::Standard},
  };
  for (const Stored& c : cases) {
    TempFolder dir;
    dir.Write("Orvane.ini", c.file);
    SettingsFile ini;
    ini.SetFolder(dir.Path().string());
    EXPECT_EQ(ReadPalette(ini), c.read) << c.file;
    // Comparing the bytes shows that reading never rewrites the file, even for an unknown value or
    // another section.
    EXPECT_EQ(dir.Read("Orvane.ini"), c.file) << "reading wrote";
  }
}

TEST(PaletteSetting, WritesAChoiceAndOnlyAChange) {
  TempFolder dir;
  dir.Write("Orvane.ini", "[Orvane]\r\nMusic=0\r\n");
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ASSERT_TRUE(WritePalette(ini, PaletteKind::Standard).ok());
  // With no Palette key the standard palette is already in force, so writing it changes nothing.
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nMusic=0\r\n");  // already the palette in force
  ASSERT_TRUE(WritePalette(ini, PaletteKind::Contrast).ok());
  EXPECT_EQ(FindIniValue(dir.Read("Orvane.ini"), "Orvane", "Palette"), "contrast");
  EXPECT_EQ(FindIniValue(dir.Read("Orvane.ini"), "Orvane", "Music"), "0");
  ASSERT_TRUE(WritePalette(ini, PaletteKind::ColourBlind).ok());
  EXPECT_EQ(ReadPalette(ini), PaletteKind::ColourBlind);
  ASSERT_TRUE(WritePalette(ini, PaletteKind::Standard).ok());
  // Once another palette was stored, the standard one is written out by name rather than left to
  // the missing-key default.
  EXPECT_EQ(FindIniValue(dir.Read("Orvane.ini"), "Orvane", "Palette"), "standard");
}

}  // namespace
}  // namespace orvane
