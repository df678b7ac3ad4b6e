// Every key that plays the game, as the keypad digit it stands for. The numeric keypad works with
// Num Lock on (digits) and off (the arrows and the like printed on its keys); laptops without a
// keypad use letters and the arrow and page keys of the main keyboard.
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
  W,
  S,
  A,
  D,
  R,
  F,
  Q,
  E,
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

// The keypad key a press acts as, or nothing. On the keypad every key is its printed digit and
// Shift, Ctrl or Alt make it modified, as they always did. On the main keyboard only Shift
// modifies; with Ctrl or Alt the keys are left to the menu shortcuts, and the digit row does nothing.
std::optional<KeypadPress> KeypadEquivalent(const KeyPress& press);

// The step or turn a press makes, or nothing.
std::optional<Move> MoveForKey(const KeyPress& press);

// The keys that make a move, for the buttons' tooltips: "テンキー 5 ・ W ・ ↑".
std::string KeysForMove(const Move& move);

}  // namespace orvane
