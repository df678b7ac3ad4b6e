// The numeric keypad: which step or turn button a key stands for.
#pragma once

#include <cstdint>

namespace orvane {

constexpr int32_t KeypadZero = 96;   // virtual key codes 96..105 are keypad 0..9

struct KeyAction {
  enum Kind { None, Step, Turn } kind;
  int16_t index;   // Ahead_Click or Rot_Click index; 0 for None
};

// Form_KeyDown's table. shiftMask is Shift 1, Ctrl 2, Alt 4 or their sum; any non-zero mask
// counts as a modifier. Keys other than the keypad digits do nothing.
KeyAction KeyDispatch(int32_t keyCode, int32_t shiftMask);

}  // namespace orvane
