// Qt key events to the keypad's virtual key codes (96..105) and the Shift/Ctrl/Alt mask.
#pragma once

#include <Qt>
#include <optional>

namespace orvane {

// Keypad digits with Num Lock on. Shift with Num Lock on turns the keypad into its navigation
// keys on most systems; those map back to their digits while Shift is held. Any other key: none.
std::optional<int> KeypadVirtualKey(int qtKey, Qt::KeyboardModifiers mods);

// Shift 1, Ctrl 2, Alt 4.
int ModifierMask(Qt::KeyboardModifiers mods);

}  // namespace orvane
