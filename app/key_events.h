// Qt key events as the game reads them: the keypad's keys (play/key_map.h), and the main keyboard's
// keys by Qt's portable names, as the player's bindings hold them (play/key_bindings.h).
#pragma once

#include <QString>
#include <Qt>
#include <string>

#include "play/key_map.h"

namespace orvane {

// The keypad flag comes from Qt's KeypadModifier, so the keypad's arrows (Num Lock off) and the
// main keyboard's arrows stay apart.
KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods);

// A key's portable name with the modifiers held ("Ctrl+M", "Shift+W", "PgUp"); the keypad's are
// marked "Num+". Empty for a key that is only a modifier (Shift alone) or that Qt cannot name.
std::string PortableKeyName(int qtKey, Qt::KeyboardModifiers mods);

// A bound key's name as a tooltip or the key list shows it: arrows as arrows, "Page Up" spelt out.
QString KeyNameForPlayer(const std::string& portableName);

}  // namespace orvane
