// Which texts are key names the game can keep: Qt's portable key names ("W", "F5", "PgUp",
// "Ctrl+M"), as the settings file holds them. The file is the player's to edit, so a name is read
// strictly: one key, valid UTF-8, no character that is invisible or rearranges the text around it.
#pragma once

#include <string>

namespace orvane {

// Whether a text is one of Qt's portable key names the game can bind: modifiers ("Ctrl+", "Shift+",
// "Alt+", "Meta+") before one key, a single character or a named key ("F5", "PgUp", "Space").
// Keypad keys ("Num+") are not: the keypad keeps its digits.
bool IsBindableKey(const std::string& key);

// Whether a single key's text is one character a key of some layout types: valid UTF-8 (no
// overlong form, no surrogate), and neither a control character, a space, a format character (the
// bidirectional controls among them) nor a lower-case ASCII letter (Qt names letters by capitals).
bool IsCharacterKey(const std::string& key);

// Whether a key name holds a modifier: "Ctrl+M", "Shift+F5" do, "M" and "+" do not.
bool HasModifier(const std::string& key);

}  // namespace orvane
