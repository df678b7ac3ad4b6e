#include "play/key_bindings.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr std::array<const char*, KeyActionCount> Names = {
    "Forward", "Back", "Left", "Right", "Up", "Down", "RollLeft", "RollRight", "Map", "Mark", "FullScreen"};
constexpr std::array<const char*, KeyActionCount> Defaults = {"W", "S", "A",      "D", "R",  "F",
                                                              "Q", "E", "Ctrl+M", "M", "F11"};

constexpr FixedKey FixedKeys[] = {
    {"Up", FixedUse::ForwardToo},    {"Down", FixedUse::BackToo},   {"Left", FixedUse::LeftToo},
    {"Right", FixedUse::RightToo},   {"PgUp", FixedUse::UpToo},     {"PgDown", FixedUse::DownToo},
    {"F5", FixedUse::ReturnToStart}, {"F6", FixedUse::SameAgain},   {"Ctrl+D", FixedUse::PositionStrip},
    {"Tab", FixedUse::MapView},      {"Ctrl++", FixedUse::MapZoom}, {"Ctrl+=", FixedUse::MapZoom},
    {"Ctrl+-", FixedUse::MapZoom},   {"Ctrl+0", FixedUse::MapZoom}, {"Esc", FixedUse::Dialogs},
    {"Return", FixedUse::Dialogs},   {"Enter", FixedUse::Dialogs},  {"Space", FixedUse::Dialogs},
};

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

// The move action a fixed key stands in for.
std::optional<KeyAction> ActionOf(FixedUse use) {
  if (static_cast<int>(use) > static_cast<int>(FixedUse::DownToo)) return std::nullopt;
  return KeyActionAt(static_cast<int>(use));
}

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

KeyHolder HolderOf(const KeyBindings& bindings, const std::string& key, std::optional<KeyAction> self) {
  KeyHolder holder;
  holder.fixed = FixedUseOf(key);
  for (int i = 0; i < KeyActionCount && !holder.fixed; ++i)
    if (KeyActionAt(i) != self && bindings.keys[static_cast<size_t>(i)] == key) holder.action = KeyActionAt(i);
  return holder;
}

KeyHolder Bind(KeyBindings& bindings, KeyAction action, const std::string& key) {
  const KeyHolder holder = HolderOf(bindings, key, action);
  if (holder.Free()) bindings[action] = key;
  return holder;
}

KeyBindings SettleKeyBindings(const StoredKeys& stored) {
  const KeyBindings defaults = DefaultKeyBindings();
  KeyBindings b;
  for (int i = 0; i < KeyActionCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string& wanted = stored[k] ? *stored[k] : defaults.keys[k];
    KeyBindings before = b;  // the actions settled so far
    before.keys[k].clear();
    for (int later = i + 1; later < KeyActionCount; ++later) before.keys[static_cast<size_t>(later)].clear();
    b.keys[k] = HolderOf(before, wanted).Free() ? wanted : defaults.keys[k];
    if (!HolderOf(before, b.keys[k]).Free()) return defaults;  // the default is taken too
  }
  return b;
}

std::optional<Move> MoveForMainKey(const KeyBindings& bindings, const std::string& key, bool shift) {
  std::optional<KeyAction> action;
  if (const auto fixed = FixedUseOf(key)) action = ActionOf(*fixed);
  for (int i = 0; i < MoveActionCount && !action; ++i)
    if (bindings.keys[static_cast<size_t>(i)] == key) action = KeyActionAt(i);
  if (!action) return std::nullopt;
  const ActionMoves& m = MovesOf[static_cast<size_t>(*action)];
  return shift ? m.shifted : m.plain;
}

MoveKey KeyForMove(const Move& move) {
  for (int i = 0; i < MoveActionCount; ++i) {
    const ActionMoves& m = MovesOf[static_cast<size_t>(i)];
    if (m.plain == move) return {KeyActionAt(i), false};
    if (m.shifted == move) return {KeyActionAt(i), true};
  }
  return {KeyAction::Forward, false};
}

}  // namespace orvane
