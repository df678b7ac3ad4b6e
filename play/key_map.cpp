#include "play/key_map.h"

#include <array>
#include <utility>

#include "play/keypad.h"

namespace orvane {
namespace {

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

// The main keyboard's set: forward and back on W/S and the vertical arrows, left and right turns on
// A/D and the side arrows, up and down turns on R/F and the page keys, rolls on Q/E.
std::optional<int> MainKeyboardDigit(GameKey k) {
  switch (k) {
    case GameKey::W:
    case GameKey::Up: return 5;
    case GameKey::S:
    case GameKey::Down: return 0;
    case GameKey::A:
    case GameKey::Left: return 4;
    case GameKey::D:
    case GameKey::Right: return 6;
    case GameKey::R:
    case GameKey::PageUp: return 8;
    case GameKey::F:
    case GameKey::PageDown: return 2;
    case GameKey::Q: return 7;
    case GameKey::E: return 9;
    default: return std::nullopt;
  }
}

struct NamedKey {
  GameKey key;
  bool onKeypad;
  const char* name;
};
// What a tooltip lists: the keypad digits and the main keyboard's set.
constexpr std::array<NamedKey, 22> TooltipKeys = {{{GameKey::Digit0, true, "テンキー 0"},
                                                   {GameKey::Digit2, true, "テンキー 2"},
                                                   {GameKey::Digit4, true, "テンキー 4"},
                                                   {GameKey::Digit5, true, "テンキー 5"},
                                                   {GameKey::Digit6, true, "テンキー 6"},
                                                   {GameKey::Digit7, true, "テンキー 7"},
                                                   {GameKey::Digit8, true, "テンキー 8"},
                                                   {GameKey::Digit9, true, "テンキー 9"},
                                                   {GameKey::W, false, "W"},
                                                   {GameKey::Up, false, "↑"},
                                                   {GameKey::S, false, "S"},
                                                   {GameKey::Down, false, "↓"},
                                                   {GameKey::A, false, "A"},
                                                   {GameKey::Left, false, "←"},
                                                   {GameKey::D, false, "D"},
                                                   {GameKey::Right, false, "→"},
                                                   {GameKey::R, false, "R"},
                                                   {GameKey::PageUp, false, "Page Up"},
                                                   {GameKey::F, false, "F"},
                                                   {GameKey::PageDown, false, "Page Down"},
                                                   {GameKey::Q, false, "Q"},
                                                   {GameKey::E, false, "E"}}};

}  // namespace

std::optional<KeypadPress> KeypadEquivalent(const KeyPress& press) {
  if (press.onKeypad) {
    const bool modified = press.shift || press.ctrl || press.alt;
    if (IsKeypadDigit(press.key))
      return KeypadPress{static_cast<int>(press.key) - static_cast<int>(GameKey::Digit0), modified};
    if (const auto digit = KeypadNavigationDigit(press.key)) return KeypadPress{*digit, modified};
    return std::nullopt;
  }
  if (press.ctrl || press.alt) return std::nullopt;
  if (const auto digit = MainKeyboardDigit(press.key)) return KeypadPress{*digit, press.shift};
  return std::nullopt;
}

std::optional<Move> MoveForKey(const KeyPress& press) {
  const auto keypad = KeypadEquivalent(press);
  if (!keypad) return std::nullopt;
  return KeypadMove(keypad->digit, keypad->modified);
}

std::string KeysForMove(const Move& move) {
  std::string text;
  for (const NamedKey& k : TooltipKeys) {
    const char* prefix = nullptr;
    if (MoveForKey({k.key, k.onKeypad}) == move) prefix = "";
    else if (MoveForKey({k.key, k.onKeypad, true}) == move) prefix = "Shift+";
    if (!prefix) continue;
    if (!text.empty()) text += " ・ ";
    text += std::string(prefix) + k.name;
  }
  return text;
}

}  // namespace orvane
