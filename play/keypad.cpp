#include "play/keypad.h"

#include <array>
#include <cstddef>

namespace orvane {
namespace {

constexpr KeyAction Nothing{KeyAction::None, 0};
constexpr KeyAction Step(int16_t i) { return {KeyAction::Step, i}; }
constexpr KeyAction Turn(int16_t i) { return {KeyAction::Turn, i}; }

// Keypad 0..9, plain and with a modifier. 7 and 9 roll the same either way; 1 and 3 are free.
constexpr std::array<KeyAction, 10> Plain = {Step(1), Nothing, Turn(3), Nothing, Turn(0),
                                             Step(0), Turn(1), Turn(6), Turn(2), Turn(7)};
constexpr std::array<KeyAction, 10> Modified = {Turn(5), Nothing, Turn(11), Nothing, Turn(8),
                                                Turn(4), Turn(9), Turn(6), Turn(10), Turn(7)};

}  // namespace

KeyAction KeyDispatch(int32_t keyCode, int32_t shiftMask) {
  const int32_t digit = keyCode - KeypadZero;
  if (digit < 0 || digit > 9) return Nothing;
  return (shiftMask != 0 ? Modified : Plain)[static_cast<size_t>(digit)];
}

}  // namespace orvane
