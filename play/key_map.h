// The numeric keypad, the game's own controller: every key as the digit printed on it, with Num Lock
// on (digits) and off (the arrows and the like). The main keyboard's keys are the player's own
// (play/key_bindings.h).
#pragma once

#include <optional>
#include <string>

#include "play/moves.h"

namespace orvane {

// The keys the game listens to; Other is any key it leaves alone.
enum class GameKey {
  Other,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Insert,
  End,
  Down,
  PageDown,
  Left,
  Clear,
  Right,
  Home,
  Up,
  PageUp,
};

struct KeyPress {
  GameKey key = GameKey::Other;
  bool onKeypad = false;  // the numeric keypad, as opposed to the main keyboard
  bool shift = false, ctrl = false, alt = false;
};

// A keypad digit, plain or with a modifier, as play/keypad.h reads it.
struct KeypadPress {
  int digit = 0;
  bool modified = false;
  bool operator==(const KeypadPress&) const = default;
};

// The keypad key a press acts as, or nothing: on the keypad every key is its printed digit and
// Shift, Ctrl or Alt make it modified, as they always did. Keys of the main keyboard are none.
std::optional<KeypadPress> KeypadEquivalent(const KeyPress& press);

// The step or turn a press makes, or nothing.
std::optional<Move> MoveForKey(const KeyPress& press);

// The keypad key that makes a move, for the buttons' tooltips: 5 for forward, modified 5 for the
// turn into the fourth axis.
std::optional<KeypadPress> KeypadKeyForMove(const Move& move);

}  // namespace orvane
