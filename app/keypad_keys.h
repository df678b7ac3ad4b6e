// Qt key events as the game's keys (play/key_map.h): which key, keypad or main keyboard, modifiers.
#pragma once

#include <Qt>

#include "play/key_map.h"

namespace orvane {

// The keypad flag comes from Qt's KeypadModifier, so the keypad's arrows (Num Lock off) and the
// main keyboard's arrows stay apart.
KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods);

}  // namespace orvane
