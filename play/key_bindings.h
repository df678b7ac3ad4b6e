// The player's own keys on the main keyboard: one key a move (Shift with it gives the move's
// fourth-axis turn, as Shift does on the keypad), and the keys of the map, the marks and full
// screen. Keys are Qt's portable key names ("W", "PgUp", "Ctrl+M"), so the settings file reads the
// same on every system; the window turns key events into these names. The keypad is not bound
// here: its keys always act as the digits printed on them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/key_names.h"
#include "play/moves.h"

namespace orvane {

enum class KeyAction : int8_t { Forward, Back, Left, Right, Up, Down, RollLeft, RollRight, Map, Mark, FullScreen };
inline constexpr int KeyActionCount = 11;
inline constexpr int MoveActionCount = 8;  // the first eight make moves
constexpr bool IsMoveAction(KeyAction a) { return static_cast<int>(a) < MoveActionCount; }
constexpr KeyAction KeyActionAt(int i) { return static_cast<KeyAction>(i); }

// The name an action is kept under in the settings file: "Forward", "Map", ...
const char* KeyActionName(KeyAction action);

struct KeyBindings {
  std::array<std::string, KeyActionCount> keys;
  const std::string& operator[](KeyAction a) const { return keys[static_cast<size_t>(a)]; }
  std::string& operator[](KeyAction a) { return keys[static_cast<size_t>(a)]; }
  bool operator==(const KeyBindings&) const = default;
};

// W S A D R F Q E for the moves, Ctrl+M the map, M a mark, F11 full screen.
KeyBindings DefaultKeyBindings();

// Keys the game keeps whatever the bindings: the arrow and page keys (a second key for six moves),
// and the menus' shortcuts and the keys of the boxes.
enum class FixedUse {
  ForwardToo,
  BackToo,
  LeftToo,
  RightToo,
  UpToo,
  DownToo,  // the arrows and page keys
  ReturnToStart,
  SameAgain,
  PositionStrip,
  MapView,
  MapZoom,
  Dialogs,
  Undo,
};
struct FixedKey {
  const char* key;
  FixedUse use;
};
// The fixed key a name stands for, if any.
std::optional<FixedUse> FixedUseOf(const std::string& key);
// The key of a fixed use, its first where it has several: "F5" for ReturnToStart. The menus take
// their shortcuts from here, so the key the dialog refuses is the key the menu answers.
const char* FixedKeyOf(FixedUse use);
// The move action an arrow or page key makes too; nothing for the other fixed uses.
std::optional<KeyAction> MoveActionOf(FixedUse use);

// Whether an action can have this key: a move's key has no modifier (Shift with it makes the
// move's fourth-axis turn; Ctrl and Alt belong to the menus); the others may have any.
bool KeyFitsAction(KeyAction action, const std::string& key);

// What already holds a key, apart from `self` (the action being rebound): another action or a
// fixed use, and the key it holds by (`heldKey`). A move's key with Shift is held by that move's
// fourth-axis turn (`shifted`); and a move's key is taken when another action holds it with Shift,
// which would clash with the move's fourth-axis turn (`heldKey` is then "Shift+" and the key).
struct KeyHolder {
  std::optional<KeyAction> action;
  std::optional<FixedUse> fixed;
  bool shifted = false;
  std::string heldKey;
  bool Free() const { return !action && !fixed; }
};
KeyHolder HolderOf(const KeyBindings& bindings, const std::string& key, std::optional<KeyAction> self = {});

// Binds a key to an action, unless another action or a fixed use holds it; the holder says which.
// The key must fit the action (KeyFitsAction): the caller checks that first.
KeyHolder Bind(KeyBindings& bindings, KeyAction action, const std::string& key);

// The bindings with the keys of two actions swapped: `action` takes `key`, and the action holding
// that key takes `action`'s. Nothing when no other action holds the key as its own, or when the
// swap would leave a key where it may not be (a modifier on a move, a clash with a fourth-axis turn).
std::optional<KeyBindings> Swapped(const KeyBindings& bindings, KeyAction action, const std::string& key);

// Whether every action's key is its own: no two actions, and no action and fixed use, share a key.
bool EveryKeyFree(const KeyBindings& bindings);

// The bindings from what the settings file holds, an entry per action (nothing where it is missing
// or empty): a missing entry, one that is no key for its action, or one another action already
// holds, falls back to the action's default key; should that be taken too, every key is the default.
using StoredKeys = std::array<std::optional<std::string>, KeyActionCount>;
KeyBindings SettleKeyBindings(const StoredKeys& stored);

// The move a key of the main keyboard makes, without Ctrl or Alt: a move's bound key or one of the
// arrow and page keys; with Shift, the fourth-axis turn of the six that have one (the rolls stay).
std::optional<Move> MoveForMainKey(const KeyBindings& bindings, const std::string& key, bool shift);

// The moves' actions, in the order the panel's buttons stand: the key of each button's move and
// whether Shift goes with it.
struct MoveKey {
  KeyAction action;
  bool shift;
};
MoveKey KeyForMove(const Move& move);

// The main keyboard's keys that make a move, bound key first, then a fixed arrow or page key:
// {"W", "Up"}, {"Shift+W", "Shift+Up"} for the turn into the fourth axis, {"E"} for a roll.
std::vector<std::string> MainKeysForMove(const KeyBindings& bindings, const Move& move);

}  // namespace orvane
