// The game's palettes: the colours the view, the panel's swatches, the map and the neighbours'
// figure are drawn in. The standard palette is the game's own colours; the colour-blind one keeps
// every pair of colours that mean different things apart for all three kinds of dichromacy; the
// high-contrast one puts every mark and text on what it sits on at 7:1 or more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "world/world.h"

namespace orvane {

enum class PaletteKind { Standard, ColourBlind, Contrast };
inline constexpr PaletteKind EveryPalette[] = {PaletteKind::Standard, PaletteKind::ColourBlind, PaletteKind::Contrast};

// A mark drawn on a ground it does not choose (a cell of any look): a colour, and an edge around it
// of a second colour that stands out where the first does not.
struct EdgedMark {
  Rgb colour{};
  std::optional<Rgb> edge;
};

struct MapColours {
  Rgb background{};  // around and between the slices
  Rgb unknown{}, seenOpen{}, seenDot{}, visited{}, wall{}, wallHatch{}, goal{}, goalDark{};
  Rgb player{}, facing{};       // the player's cell and the arrow on it
  Rgb mark{}, markRing{};       // the player's own marks: a dot in a ring
  std::optional<Rgb> markHalo;  // a second ring around that, where the first may vanish
  Rgb frame{};                  // the frame of the player's slice, and the label naming it
  Rgb label{};                  // the slices' other labels
  EdgedMark nearer;             // the neighbours' figure: the outline of a way nearer the goal
};

struct Palette {
  PaletteKind kind = PaletteKind::Standard;
  std::optional<MazeColours> maze;  // none: each maze's own wall colour
  MapColours map;
};

const Palette& PaletteOf(PaletteKind kind);

// Black or white, whichever stands out more on the colour.
Rgb TextOn(Rgb ground);
// The text colour of the panel's fourth-axis swatches: the standard palette's white, else TextOn.
Rgb SwatchText(const Palette& palette, Rgb swatch);

// Two colours a player must tell apart, and where they meet.
struct ColourPair {
  std::string what;
  Rgb a{}, b{};
};
// Every pair of colours that mean different things: cell looks, the player, marks, patterns, the
// maze's walls, goal and open floor.
std::vector<ColourPair> PairsToTellApart(const Palette& palette);
// Every text and mark on what it sits on (an edged mark counts with the better of its two colours).
std::vector<ColourPair> MarksOnGrounds(const Palette& palette);

}  // namespace orvane
