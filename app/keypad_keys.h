// Qt key events to keypad digits and the modifier that turns a keypad move into a fourth-axis turn.
#pragma once

#include <Qt>
#include <optional>

namespace orvane {

// Keypad digits with Num Lock on. Shift with Num Lock on turns the keypad into its navigation
// keys on most systems; those map back to their digits while Shift is held. Any other key: none.
std::optional<int> KeypadDigit(int qtKey, Qt::KeyboardModifiers mods);

// Shift, Ctrl or Alt held.
bool HasModifier(Qt::KeyboardModifiers mods);

}  // namespace orvane
