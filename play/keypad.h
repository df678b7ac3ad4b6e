// The numeric keypad: which step or turn a key stands for.
#pragma once

#include <optional>

#include "play/moves.h"

namespace orvane {

// Keypad digit 0..9, with or without a modifier (Shift, Ctrl or Alt: any of them counts).
// 7 and 9 roll the same either way; 1, 3 and anything that is not a digit do nothing.
std::optional<Move> KeypadMove(int digit, bool modifierHeld);

}  // namespace orvane
