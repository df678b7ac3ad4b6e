/*
 * Keeps the player's key for each action, checks a new key against every key already in use, and
 * maps pressed keys back to moves. Keys are plain strings such as "W", "Ctrl+M" or "Shift+A".
 * Fixed keys belong to their uses and cannot be rebound. HolderOf is the one conflict check: Bind,
 * Swapped, EveryKeyFree and SettleKeyBindings all decide through it. A move action's key
 * implicitly takes its "Shift+" form too, for the fourth-axis turn, so conflicts are checked on
 * both forms.
 */
#include "play/key_bindings.h"

#include <algorithm>
#include <string_view>

namespace orvane {
namespace {

// Indexed by KeyAction's value; the first MoveActionCount (eight) actions are the moves, in the
// same order as MovesOf.
constexpr std::array<const char*, KeyActionCount> Names = {
    "Forward", "Back", "Left", "Right", "Up", "Down", "RollLeft", "RollRight", "Map", "Mark", "FullScreen"};
constexpr std::array<const char*, KeyActionCount> Defaults = {"W", "S", "A",      "D", "R",  "F",
                                                              "Q", "E", "Ctrl+M", "M", "F11"};

// Some uses have several keys (MapZoom, Dialogs); FixedKeyOf gives the first one listed.
constexpr FixedKey FixedKeys[] = {
    {"Up", FixedUse::ForwardToo},    {"Down", FixedUse::BackToo},   {"Left", FixedUse::LeftToo},
    {"Right", FixedUse::RightToo},   {"PgUp", FixedUse::UpToo},     {"PgDown", FixedUse::DownToo},
    {"F5", FixedUse::ReturnToStart}, {"F6", FixedUse::SameAgain},   {"Ctrl+D", FixedUse::PositionStrip},
    {"Tab", FixedUse::MapView},      {"Ctrl++", FixedUse::MapZoom}, {"Ctrl+=", FixedUse::MapZoom},
    {"Ctrl+-", FixedUse::MapZoom},   {"Ctrl+0", FixedUse::MapZoom}, {"Esc", FixedUse::Dialogs},
    {"Return", FixedUse::Dialogs},   {"Enter", FixedUse::Dialogs},  {"Space", FixedUse::Dialogs},
    {"Backspace", FixedUse::Undo},
};

constexpr std::string_view ShiftPrefix = "Shift+";

bool IsShifted(const std::string& key) {
  // "Shift+" alone is not a shifted key: something must follow the prefix.
  return key.size() > ShiftPrefix.size() && key.compare(0, ShiftPrefix.size(), ShiftPrefix) == 0;
}

// The action other than `self` whose own key this is, among the first `count` actions.
std::optional<KeyAction> OwnerOf(const KeyBindings& bindings, const std::string& key, std::optional<KeyAction> self,
                                 int count) {
  // Skipping `self` lets an action keep or re-enter its own key without conflict; count limits the
  // search to the move actions when the plain part of a Shift key is checked.
  for (int i = 0; i < count; ++i)
    if (KeyActionAt(i) != self && bindings.keys[static_cast<size_t>(i)] == key) return KeyActionAt(i);
  return std::nullopt;
}

// The move each move action makes, plain and with Shift.
struct ActionMoves {
  Move plain;
  Move shifted;
};
constexpr std::array<ActionMoves, MoveActionCount> MovesOf = {{
    {StepDirection::Forward, TurnId::IntoFourth},
    {StepDirection::Back, TurnId::OutOfFourth},
    {TurnId::Left, TurnId::LeftIntoFourth},
    {TurnId::Right, TurnId::RightIntoFourth},
    {TurnId::Up, TurnId::UpIntoFourth},
    {TurnId::Down, TurnId::DownIntoFourth},
    {TurnId::RollLeft, TurnId::RollLeft},
    {TurnId::RollRight, TurnId::RollRight},
}};

}  // namespace

const char* KeyActionName(KeyAction action) { return Names[static_cast<size_t>(action)]; }

KeyBindings DefaultKeyBindings() {
  KeyBindings b;
  for (int i = 0; i < KeyActionCount; ++i) b.keys[static_cast<size_t>(i)] = Defaults[static_cast<size_t>(i)];
  return b;
}

std::optional<FixedUse> FixedUseOf(const std::string& key) {
  for (const FixedKey& f : FixedKeys)
    if (key == f.key) return f.use;
  return std::nullopt;
}

const char* FixedKeyOf(FixedUse use) {
  for (const FixedKey& f : FixedKeys)
    if (f.use == use) return f.key;
  // Empty when no fixed key has that use.
  return "";
}

bool KeyFitsAction(KeyAction action, const std::string& key) {
  // A move action's key may carry no modifier, since Shift with it is already its fourth-axis
  // turn.
  return IsBindableKey(key) && (!IsMoveAction(action) || !HasModifier(key));
}

std::optional<KeyAction> MoveActionOf(FixedUse use) {
  // The uses up to DownToo are read as the move actions of the same index, so FixedUse must begin
  // with ForwardToo to DownToo in the order of the first six actions.
  if (static_cast<int>(use) > static_cast<int>(FixedUse::DownToo)) return std::nullopt;
  return KeyActionAt(static_cast<int>(use));
}

// Three checks in turn, each only while the key is still free: the key as given, its plain part if
// it starts with Shift+, and its Shift+ form if self is a move. E.g. binding Map to "Shift+A" with
// the defaults finds "A" held by Left, so action is Left and shifted is true.
KeyHolder HolderOf(const KeyBindings& bindings, const std::string& key, std::optional<KeyAction> self) {
  KeyHolder holder;
  holder.heldKey = key;
  holder.fixed = FixedUseOf(key);
  if (!holder.fixed) holder.action = OwnerOf(bindings, key, self, KeyActionCount);
  // Shift with a move's key makes that move's fourth-axis turn (or its roll again).
  if (holder.Free() && IsShifted(key)) {
    const std::string plain = key.substr(ShiftPrefix.size());
    // Only fixed keys that stand for moves count here, so "Shift+Tab" is not held by MapView.
    if (const auto fixed = FixedUseOf(plain); fixed && MoveActionOf(*fixed)) holder.fixed = fixed;
    if (!holder.fixed) holder.action = OwnerOf(bindings, plain, self, MoveActionCount);
    holder.shifted = !holder.Free();
  }
  // A move's key with Shift must be free for the move's fourth-axis turn.
  if (holder.Free() && self && IsMoveAction(*self)) {
    const std::string shifted = std::string(ShiftPrefix) + key;
    holder.fixed = FixedUseOf(shifted);
    if (!holder.fixed) holder.action = OwnerOf(bindings, shifted, self, KeyActionCount);
    // Reports the Shift form as the key in conflict, so the caller can name it.
    if (!holder.Free()) holder.heldKey = shifted;
  }
  return holder;
}

KeyHolder Bind(KeyBindings& bindings, KeyAction action, const std::string& key) {
  const KeyHolder holder = HolderOf(bindings, key, action);
  // The key is stored only when free; the holder is returned either way so the caller can say who
  // holds it.
  if (holder.Free()) bindings[action] = key;
  return holder;
}

bool EveryKeyFree(const KeyBindings& bindings) {
  for (int i = 0; i < KeyActionCount; ++i)
    if (!HolderOf(bindings, bindings.keys[static_cast<size_t>(i)], KeyActionAt(i)).Free()) return false;
  return true;
}

std::optional<KeyBindings> Swapped(const KeyBindings& bindings, KeyAction action, const std::string& key) {
  const KeyHolder holder = HolderOf(bindings, key, action);
  // A swap needs another action holding exactly this key directly: not a fixed key, and not
  // through a Shift form.
  if (!holder.action || holder.fixed || holder.heldKey != key || holder.shifted) return std::nullopt;
  KeyBindings swapped = bindings;
  swapped[action] = key;
  swapped[*holder.action] = bindings[action];
  // The displaced key must fit the other action and the whole set must still be free of conflicts,
  // e.g. a key with a modifier cannot pass to a move action.
  if (!KeyFitsAction(*holder.action, swapped[*holder.action]) || !EveryKeyFree(swapped)) return std::nullopt;
  return swapped;
}

// Settles the actions in order, each checked only against those settled before it. An unusable or
// taken stored key falls back to the default, and a taken default gives up and returns the whole
// default set.
KeyBindings SettleKeyBindings(const StoredKeys& stored) {
  const KeyBindings defaults = DefaultKeyBindings();
  KeyBindings b;
  for (int i = 0; i < KeyActionCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    const bool usable = stored[k] && KeyFitsAction(KeyActionAt(i), *stored[k]);
    const std::string& wanted = usable ? *stored[k] : defaults.keys[k];
    KeyBindings before = b;  // the actions settled so far
    before.keys[k].clear();
    // Clearing this slot and the later ones leaves only the earlier actions to conflict with.
    for (int later = i + 1; later < KeyActionCount; ++later) before.keys[static_cast<size_t>(later)].clear();
    const KeyAction action = KeyActionAt(i);
    b.keys[k] = HolderOf(before, wanted, action).Free() ? wanted : defaults.keys[k];
    if (!HolderOf(before, b.keys[k], action).Free()) return defaults;  // the default is taken too
  }
  return b;
}

std::optional<Move> MoveForMainKey(const KeyBindings& bindings, const std::string& key, bool shift) {
  std::optional<KeyAction> action;
  // A fixed move key (an arrow, PgUp, PgDown) wins over a binding, and only the move actions'
  // bindings are searched, so the result always indexes MovesOf.
  if (const auto fixed = FixedUseOf(key)) action = MoveActionOf(*fixed);
  for (int i = 0; i < MoveActionCount && !action; ++i)
    if (bindings.keys[static_cast<size_t>(i)] == key) action = KeyActionAt(i);
  if (!action) return std::nullopt;
  const ActionMoves& m = MovesOf[static_cast<size_t>(*action)];
  return shift ? m.shifted : m.plain;
}

// Plain is matched before shifted, so a roll reports its key without Shift; a move in no row falls
// back to Forward unshifted.
MoveKey KeyForMove(const Move& move) {
  for (int i = 0; i < MoveActionCount; ++i) {
    const ActionMoves& m = MovesOf[static_cast<size_t>(i)];
    if (m.plain == move) return {KeyActionAt(i), false};
    if (m.shifted == move) return {KeyActionAt(i), true};
  }
  return {KeyAction::Forward, false};
}

// The bound key comes first, then each fixed key of the same action, all with "Shift+" for a
// shifted move: with the defaults, IntoFourth starts with "Shift+W".
std::vector<std::string> MainKeysForMove(const KeyBindings& bindings, const Move& move) {
  const MoveKey key = KeyForMove(move);
  const std::string prefix = key.shift ? std::string(ShiftPrefix) : "";
  std::vector<std::string> keys{prefix + bindings[key.action]};
  for (const FixedKey& f : FixedKeys)
    if (MoveActionOf(f.use) == key.action) keys.push_back(prefix + f.key);
  return keys;
}

}  // namespace orvane
