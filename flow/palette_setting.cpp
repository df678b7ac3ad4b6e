/*
 * Maps the palette choice to and from its name in the settings file's main section, falling back
 * to the standard palette.
 */
#include "flow/palette_setting.h"

#include <array>
#include <utility>

#include "flow/records.h"

namespace orvane {
namespace {

constexpr const char* PaletteKey = "Palette";
constexpr std::array<std::pair<PaletteKind, const char*>, 3> PaletteNames = {{{PaletteKind::Standard, "standard"},
                                                                              {PaletteKind::ColourBlind, "colourblind"},
                                                                              {PaletteKind::Contrast, "contrast"}}};

}  // namespace

PaletteKind ReadPalette(const SettingsFile& settings) {
  const std::string stored = settings.Stored(SettingsSection, PaletteKey).value_or("");
  for (const auto& [kind, name] : PaletteNames)
    if (stored == name) return kind;
  return PaletteKind::Standard;
}

FileStatus WritePalette(SettingsFile& settings, PaletteKind kind) {
  // The check uses the settled reading, so nothing is written when the value already reads as
  // kind. An unknown stored name reads as standard, so choosing standard leaves that name in
  // place.
  if (ReadPalette(settings) == kind) return FileStatus::Ok();
  for (const auto& [k, name] : PaletteNames)
    if (k == kind) return settings.Write(SettingsSection, PaletteKey, name);
  return FileStatus::Ok();
}

}  // namespace orvane
