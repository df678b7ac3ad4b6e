#include "play/key_bindings.h"

#include <algorithm>
#include <string_view>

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
    {"Backspace", FixedUse::Undo},
};

// Modifiers in the order Qt writes them, and the named keys a player may bind (lock keys, media keys
// and the like are left out: they act on the system before the game).
constexpr std::array<std::string_view, 4> Modifiers = {"Meta+", "Ctrl+", "Alt+", "Shift+"};
constexpr std::string_view ShiftPrefix = "Shift+";
constexpr std::array<std::string_view, 20> NamedKeys = {
    "Space", "Esc", "Tab",  "Backspace", "Return", "Enter", "Ins",  "Del",    "Pause", "Print",
    "Home",  "End", "Left", "Up",        "Right",  "Down",  "PgUp", "PgDown", "Menu",  "Clear"};
constexpr int FunctionKeyCount = 35;  // F1 to F35, as Qt names them

bool IsFunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F' || name[1] == '0') return false;
  int n = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= FunctionKeyCount;
}

// One printable character as Qt names a key: its capital for a letter, so no lower-case ASCII,
// and neither a space nor a control character. Any other single UTF-8 character is a key of some
// keyboard layout.
bool IsCharacterKey(std::string_view name) {
  if (name.empty()) return false;
  const auto lead = static_cast<unsigned char>(name[0]);
  if (lead < 0x80) return name.size() == 1 && lead > ' ' && lead < 0x7f && !(lead >= 'a' && lead <= 'z');
  const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || name.size() != length) return false;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xc0) != 0x80) return false;
  return true;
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

bool IsBindableKey(const std::string& key) {
  std::string_view rest = key;
  for (std::string_view modifier : Modifiers)  // each at most once, in Qt's order
    if (rest.size() > modifier.size() && rest.substr(0, modifier.size()) == modifier)
      rest.remove_prefix(modifier.size());
  return IsCharacterKey(rest) || IsFunctionKey(rest) ||
         std::find(NamedKeys.begin(), NamedKeys.end(), rest) != NamedKeys.end();
}

bool KeyFitsAction(KeyAction action, const std::string& key) {
  if (!IsBindableKey(key)) return false;
  if (!IsMoveAction(action)) return true;
  return std::none_of(Modifiers.begin(), Modifiers.end(),
                      [&](std::string_view m) { return key.size() > m.size() && key.compare(0, m.size(), m) == 0; });
}

std::optional<KeyAction> MoveActionOf(FixedUse use) {
  if (static_cast<int>(use) > static_cast<int>(FixedUse::DownToo)) return std::nullopt;
  return KeyActionAt(static_cast<int>(use));
}

KeyHolder HolderOf(const KeyBindings& bindings, const std::string& key, std::optional<KeyAction> self) {
  KeyHolder holder;
  holder.fixed = FixedUseOf(key);
  for (int i = 0; i < KeyActionCount && !holder.fixed; ++i)
    if (KeyActionAt(i) != self && bindings.keys[static_cast<size_t>(i)] == key) holder.action = KeyActionAt(i);
  // Shift with a move's key makes that move's fourth-axis turn (or its roll again).
  const bool shifted = key.size() > ShiftPrefix.size() && key.compare(0, ShiftPrefix.size(), ShiftPrefix) == 0;
  if (holder.Free() && shifted) {
    const std::string plain = key.substr(ShiftPrefix.size());
    if (const auto fixed = FixedUseOf(plain); fixed && MoveActionOf(*fixed)) holder.fixed = fixed;
    for (int i = 0; i < MoveActionCount && !holder.fixed; ++i)
      if (KeyActionAt(i) != self && bindings.keys[static_cast<size_t>(i)] == plain) holder.action = KeyActionAt(i);
    holder.shifted = !holder.Free();
  }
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
    const bool usable = stored[k] && KeyFitsAction(KeyActionAt(i), *stored[k]);
    const std::string& wanted = usable ? *stored[k] : defaults.keys[k];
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
  if (const auto fixed = FixedUseOf(key)) action = MoveActionOf(*fixed);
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

std::vector<std::string> MainKeysForMove(const KeyBindings& bindings, const Move& move) {
  const MoveKey key = KeyForMove(move);
  const std::string prefix = key.shift ? std::string(ShiftPrefix) : "";
  std::vector<std::string> keys{prefix + bindings[key.action]};
  for (const FixedKey& f : FixedKeys)
    if (MoveActionOf(f.use) == key.action) keys.push_back(prefix + f.key);
  return keys;
}

}  // namespace orvane
