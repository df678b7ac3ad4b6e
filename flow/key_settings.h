// The player's keys in the settings file: section [Keys], one line an action ("Forward=I",
// "Map=Ctrl+M"), in Qt's portable key names. Only keys the player changed are written.
#pragma once

#include "files/settings_file.h"
#include "play/key_bindings.h"

namespace orvane {

inline constexpr const char* KeysSection = "Keys";

// The bindings the file holds, settled: a missing, unknown or clashing entry gives that action its
// default key (play/key_bindings.h). Never writes.
KeyBindings ReadKeyBindings(const SettingsFile& settings);

// Writes the actions whose key differs from the file's entry (a missing entry stands for the default),
// so that the file then reads as these bindings: one change of the file, or none when it already
// reads so.
FileStatus WriteKeyBindings(SettingsFile& settings, const KeyBindings& bindings);

}  // namespace orvane
