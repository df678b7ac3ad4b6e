// The palette the player chose, kept in the settings file as Palette=standard|colourblind|contrast.
#pragma once

#include "files/settings_file.h"
#include "view/palette.h"

namespace orvane {

// Anything but the three names, or no value at all, reads as the standard palette; reading never
// writes.
PaletteKind ReadPalette(const SettingsFile& settings);
// Writes only a change.
[[nodiscard]] FileStatus WritePalette(SettingsFile& settings, PaletteKind kind);

}  // namespace orvane
