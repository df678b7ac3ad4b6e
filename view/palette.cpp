/*
 * Builds the three palettes once, on the first call of PaletteOf, and hands out references to
 * those same objects from then on. TextOn and SwatchText pick black or white text by
 * ContrastRatio, and SeenPart picks whichever colour of an edged mark stands out more on a given
 * ground. PairsToTellApart and MarksOnGrounds only read a palette and collect colour pairs with a
 * name each: the first for colours that mean different things, the second for each mark or text
 * against what it is drawn on. Neither computes a ratio itself.
 */
#include "view/palette.h"

#include <algorithm>

#include "view/colour_vision.h"

namespace orvane {
namespace {

constexpr Rgb Black = MakeRgb(0, 0, 0);
constexpr Rgb White = MakeRgb(0xFF, 0xFF, 0xFF);
// Black in every palette; the maze pairs in both lists use it as the open side.
constexpr Rgb OpenFloor = Black;  // the view's and the swatches' free cells

// The game's own colours. The map's were chosen to stay apart for red-green colour blindness
// (luminance and blue-orange contrast).
Palette StandardPalette() {
  MapColours m;
  m.background = MakeRgb(0x20, 0x20, 0x20);
  m.unknown = MakeRgb(0x44, 0x44, 0x44);
  m.seenOpen = MakeRgb(0x9A, 0x9A, 0x9A);
  m.seenDot = MakeRgb(0x5A, 0x5A, 0x5A);
  m.visited = MakeRgb(0xF2, 0xF2, 0xF2);
  m.wall = MakeRgb(0x00, 0x72, 0xB2);
  m.wallHatch = MakeRgb(0x4D, 0xA6, 0xE0);
  m.goal = MakeRgb(0xE6, 0x9F, 0x00);
  m.goalDark = MakeRgb(0x4A, 0x33, 0x00);
  m.player = MakeRgb(0xF0, 0xE4, 0x42);
  m.facing = Black;
  m.mark = MakeRgb(0xCC, 0x44, 0x99);  // reddish purple
  m.markRing = Black;
  m.frame = m.player;
  m.label = MakeRgb(0xB8, 0xB8, 0xB8);
  // No edge, so SeenPart returns this colour without comparing it with anything.
  m.nearer = {m.player, std::nullopt};
  // No maze colours: each maze keeps its own, and both lists below skip their maze pairs for this
  // palette.
  return {PaletteKind::Standard, std::nullopt, m};
}

// Greys a light step apart, sky blue walls and orange goals (apart for every dichromacy: the one
// axis they all keep is light against dark), a black player with a yellow arrow, blue marks.
Palette ColourBlindPalette() {
  MapColours m;
  m.background = MakeRgb(0x00, 0x00, 0x00);
  m.unknown = MakeRgb(0x5A, 0x5A, 0x5A);
  m.seenOpen = MakeRgb(0x9A, 0x9A, 0x9A);
  m.seenDot = MakeRgb(0x50, 0x50, 0x50);
  m.visited = White;
  m.wall = MakeRgb(0x00, 0xCC, 0xFF);
  m.wallHatch = MakeRgb(0x00, 0x3C, 0x78);
  m.goal = MakeRgb(0xE6, 0x9F, 0x00);
  m.goalDark = MakeRgb(0x4A, 0x33, 0x00);
  m.player = Black;
  m.facing = MakeRgb(0xF0, 0xE4, 0x42);
  m.mark = MakeRgb(0x00, 0x66, 0xFF);
  m.markRing = Black;
  m.frame = MakeRgb(0xF0, 0xE4, 0x42);
  m.label = MakeRgb(0xB8, 0xB8, 0xB8);
  m.nearer = {Black, std::nullopt};
  // The goal is given on its own; where a palette's maze has none, both lists fall back to the
  // wall colour.
  const MazeColours maze{{0x00, 0x72, 0xB2}, std::array<int16_t, 3>{0xE6, 0x9F, 0x00}};
  return {PaletteKind::ColourBlind, maze, m};
}

// Black ground, white walls and texts, a yellow player; marks that may fall on light or dark cells
// carry a black and a white edge.
Palette ContrastPalette() {
  MapColours m;
  m.background = Black;
  m.unknown = MakeRgb(0x1A, 0x1A, 0x1A);
  m.seenOpen = MakeRgb(0x40, 0x40, 0x40);
  m.seenDot = White;
  m.visited = White;
  m.wall = MakeRgb(0x00, 0x00, 0xA0);
  m.wallHatch = White;
  m.goal = MakeRgb(0xFF, 0x8C, 0x00);
  m.goalDark = Black;
  m.player = MakeRgb(0xFF, 0xFF, 0x00);
  m.facing = Black;
  m.mark = MakeRgb(0xFF, 0x64, 0xFF);
  m.markRing = Black;
  // Only this palette sets markHalo, so only here does MarksOnGrounds give the mark's frame on the
  // player an edge in the ring's colour.
  m.markHalo = White;
  m.frame = m.player;
  m.label = White;
  m.nearer = {m.player, Black};
  const MazeColours maze{{0xFF, 0xFF, 0xFF}, std::array<int16_t, 3>{0xFF, 0x8C, 0x00}};
  return {PaletteKind::Contrast, maze, m};
}

Rgb ToRgb(const std::array<int16_t, 3>& c) { return MakeRgb(c[0], c[1], c[2]); }

// The better of an edged mark's two colours on a ground.
Rgb SeenPart(const EdgedMark& mark, Rgb ground) {
  // With no edge the colour is returned at once; on equal ratios the main colour wins over the
  // edge.
  if (!mark.edge || ContrastRatio(mark.colour, ground) >= ContrastRatio(*mark.edge, ground)) return mark.colour;
  return *mark.edge;
}

}  // namespace

const Palette& PaletteOf(PaletteKind kind) {
  // Function-local statics: each palette is built on the first call, and the returned references
  // stay valid for the rest of the run.
  static const Palette standard = StandardPalette(), colourBlind = ColourBlindPalette(), contrast = ContrastPalette();
  switch (kind) {
    case PaletteKind::ColourBlind: return colourBlind;
    case PaletteKind::Contrast: return contrast;
    // Standard breaks out to the shared return below, which also answers any value outside the
    // enum.
    case PaletteKind::Standard: break;
  }
  return standard;
}

// Equal ratios pick black.
Rgb TextOn(Rgb ground) { return ContrastRatio(Black, ground) >= ContrastRatio(White, ground) ? Black : White; }

Rgb SwatchText(const Palette& palette, Rgb swatch) {
  // The standard palette gives white on every swatch, whatever its colour.
  return palette.kind == PaletteKind::Standard ? White : TextOn(swatch);
}

std::vector<ColourPair> PairsToTellApart(const Palette& p) {
  const MapColours& m = p.map;
  const std::vector<std::pair<std::string, Rgb>> looks = {
      {"unknown", m.unknown}, {"seen", m.seenOpen}, {"visited", m.visited}, {"wall", m.wall}, {"goal", m.goal}};
  std::vector<ColourPair> pairs;
  // Five looks give 10 pairs among themselves and 2 more each with the player and the mark, so 20
  // in all; the 10 fixed pairs make 30, and a maze adds 3 for 33.
  for (size_t i = 0; i < looks.size(); ++i) {
    for (size_t j = i + 1; j < looks.size(); ++j)
      pairs.push_back({looks[i].first + " / " + looks[j].first, looks[i].second, looks[j].second});
    pairs.push_back({"player / " + looks[i].first, m.player, looks[i].second});
    pairs.push_back({"mark / " + looks[i].first, m.mark, looks[i].second});
  }
  pairs.push_back({"unknown / background", m.unknown, m.background});
  pairs.push_back({"mark / player", m.mark, m.player});
  pairs.push_back({"mark / its ring", m.mark, m.markRing});
  pairs.push_back({"facing arrow / player", m.facing, m.player});
  pairs.push_back({"seen dot / seen", m.seenDot, m.seenOpen});
  pairs.push_back({"wall hatch / wall", m.wallHatch, m.wall});
  pairs.push_back({"goal pattern / goal", m.goalDark, m.goal});
  pairs.push_back({"slice frame / background", m.frame, m.background});
  pairs.push_back({"nearer outline / seen", m.nearer.colour, m.seenOpen});
  pairs.push_back({"nearer outline / goal", m.nearer.colour, m.goal});
  if (p.maze) {
    // Without a goal colour the maze's wall colour stands in for the goal.
    const Rgb wall = ToRgb(p.maze->wall), goal = ToRgb(p.maze->goal.value_or(p.maze->wall));
    pairs.push_back({"view wall / open", wall, OpenFloor});
    pairs.push_back({"view goal / open", goal, OpenFloor});
    pairs.push_back({"view wall / goal", wall, goal});
  }
  return pairs;
}

std::vector<ColourPair> MarksOnGrounds(const Palette& p) {
  const MapColours& m = p.map;
  std::vector<ColourPair> pairs = {
      {"seen dot on seen", m.seenDot, m.seenOpen},   {"wall hatch on wall", m.wallHatch, m.wall},
      {"goal pattern on goal", m.goalDark, m.goal},  {"facing arrow on player", m.facing, m.player},
      {"mark on its ring", m.mark, m.markRing},      {"slice frame on background", m.frame, m.background},
      {"label on background", m.label, m.background}};
  // The mark's ring, edged by the halo where the palette has one; judged on every ground below.
  const EdgedMark ring{m.markRing, m.markHalo};
  const std::vector<std::pair<std::string, Rgb>> grounds = {
      {"unknown", m.unknown}, {"seen", m.seenOpen}, {"visited", m.visited}, {"wall", m.wall}, {"goal", m.goal}};
  // On the player's own cell a mark is a frame, lined with the ring's colour where marks are edged.
  const EdgedMark frame{m.mark, m.markHalo ? std::optional(m.markRing) : std::nullopt};
  pairs.push_back({"mark's frame on the player", SeenPart(frame, m.player), m.player});
  for (const auto& [name, ground] : grounds) {
    pairs.push_back({"mark's ring on " + name, SeenPart(ring, ground), ground});
    // Text and the nearer outline are checked only on these three grounds. For the contrast
    // palette the list ends with 23 pairs: 7 fixed, 1 frame, 5 rings, 6 here, 1 outline edge, 3
    // swatches.
    if (name == "seen" || name == "wall" || name == "goal") {
      pairs.push_back({"text on " + name, TextOn(ground), ground});
      pairs.push_back({"nearer outline on " + name, SeenPart(m.nearer, ground), ground});
    }
  }
  if (m.nearer.edge) pairs.push_back({"nearer outline on its edge", m.nearer.colour, *m.nearer.edge});
  if (p.maze) {
    // The three swatch grounds: open floor, the maze's wall, and its goal or the wall again.
    for (const Rgb swatch : {OpenFloor, ToRgb(p.maze->wall), ToRgb(p.maze->goal.value_or(p.maze->wall))})
      pairs.push_back({"swatch text", SwatchText(p, swatch), swatch});
  }
  return pairs;
}

}  // namespace orvane
