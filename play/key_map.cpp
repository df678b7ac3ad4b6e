/*
 * Reads a key press as the keypad digit it stands for and, through KeypadMove, as a move; the
 * other way, finds the keypad key that makes a given move, for tooltips. Presses off the keypad
 * always give nothing here.
 */
#include "play/key_map.h"

#include "play/keypad.h"

namespace orvane {
namespace {

// Relies on Digit0 to Digit9 standing next to each other, in order, in GameKey.
bool IsKeypadDigit(GameKey k) { return k >= GameKey::Digit0 && k <= GameKey::Digit9; }

// The keypad's keys with Num Lock off, by the digit printed on them.
std::optional<int> KeypadNavigationDigit(GameKey k) {
  switch (k) {
    case GameKey::Insert: return 0;
    case GameKey::End: return 1;
    case GameKey::Down: return 2;
    case GameKey::PageDown: return 3;
    case GameKey::Left: return 4;
    case GameKey::Clear: return 5;
    case GameKey::Right: return 6;
    case GameKey::Home: return 7;
    case GameKey::Up: return 8;
    case GameKey::PageUp: return 9;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<KeypadPress> KeypadEquivalent(const KeyPress& press) {
  if (!press.onKeypad) return std::nullopt;
  // Any one of Shift, Ctrl or Alt counts; the game never tells them apart.
  const bool modified = press.shift || press.ctrl || press.alt;
  if (IsKeypadDigit(press.key))
    return KeypadPress{static_cast<int>(press.key) - static_cast<int>(GameKey::Digit0), modified};
  if (const auto digit = KeypadNavigationDigit(press.key)) return KeypadPress{*digit, modified};
  return std::nullopt;
}

std::optional<Move> MoveForKey(const KeyPress& press) {
  const auto keypad = KeypadEquivalent(press);
  if (!keypad) return std::nullopt;
  return KeypadMove(keypad->digit, keypad->modified);
}

std::optional<KeypadPress> KeypadKeyForMove(const Move& move) {
  // Digits rise from 0 and the plain key is tried before the modified one, so a roll, which 7 or 9
  // makes either way, is shown as the plain key.
  for (int digit = 0; digit <= 9; ++digit)
    for (bool modified : {false, true})
      if (KeypadMove(digit, modified) == move) return KeypadPress{digit, modified};
  return std::nullopt;
}

}  // namespace orvane
