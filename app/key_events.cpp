/*
 * Turns Qt key events into the game's terms: a KeyPress for the keypad keys, a portable name for
 * main-keyboard bindings, and a readable name for the player. PhysicalKeys undoes what Shift did
 * to a character key. It first asks the keyboard layout, read from the display on first need,
 * which group produced the key, and takes that group's unshifted character. Failing that, it falls
 * back to the key each scan code last reported with no modifiers.
 */
#include "app/key_events.h"

#include <QChar>
#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

namespace orvane {
namespace {

// Qt::Key_0 to Key_9 map onto GameKey values counted from Digit0, so Key_7 gives Digit0 + 7.
GameKey GameKeyFromQt(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<GameKey>(static_cast<int>(GameKey::Digit0) + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_Insert: return GameKey::Insert;
    case Qt::Key_End: return GameKey::End;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_PageDown: return GameKey::PageDown;
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Clear: return GameKey::Clear;  // keypad 5 with Num Lock off
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Home: return GameKey::Home;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_PageUp: return GameKey::PageUp;
    default: return GameKey::Other;
  }
}

// Modifier keys, lock keys and Key_unknown get no name, so a lone Shift press leaves the dialog
// still waiting.
bool IsModifierOnly(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown: return true;
    default: return false;
  }
}

struct ShownName {
  const char* portable;
  const char* shown;
};
// Portable names that are given friendlier text, matched either as the whole name or as the part
// after a "+".
constexpr ShownName ShownNames[] = {{"Up", "↑"},       {"Down", "↓"},       {"Left", "←"},
                                    {"Right", "→"},    {"PgUp", "Page Up"}, {"PgDown", "Page Down"},
                                    {"Ins", "Insert"}, {"Del", "Delete"},   {"Esc", "Esc"}};

// The X key event's state keeps the group (the layout of several) in these bits.
constexpr int StateGroupShift = 13;
constexpr quint32 StateGroupMask = 0x3;

// A key Qt names by a character: one that Shift may turn into another character.
bool IsCharacterQtKey(int qtKey) { return qtKey > Qt::Key_Space && qtKey < Qt::Key_Escape; }

// Qt names a character key by the character, a letter by its capital.
std::optional<int> QtKeyOfCharacter(char32_t c) {
  // C0 and C1 control characters, space, and values beyond the Unicode range give no key.
  const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
  if (control || c == U' ' || c > 0x10ffff) return std::nullopt;
  // Letters become capitals because Qt's letter key codes are the uppercase ones; 'a' gives
  // Qt::Key_A.
  return static_cast<int>(QChar::toUpper(c));
}

}  // namespace

KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods) {
  return {GameKeyFromQt(qtKey), (mods & Qt::KeypadModifier) != 0, (mods & Qt::ShiftModifier) != 0,
          (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0};
}

std::string PortableKeyName(int qtKey, Qt::KeyboardModifiers mods) {
  if (IsModifierOnly(qtKey)) return {};
  // Any modifier bits other than these five are dropped before naming.
  const auto held =
      mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
  return QKeySequence(QKeyCombination(held, static_cast<Qt::Key>(qtKey)))
      .toString(QKeySequence::PortableText)
      .toStdString();
}

QString KeyNameForPlayer(const std::string& portableName) {
  QString name = QString::fromStdString(portableName);
  for (const ShownName& n : ShownNames) {
    const QString portable = QString::fromLatin1(n.portable);
    // For example, "Shift+PgUp" ends with "+PgUp", so its last four characters are replaced,
    // giving "Shift+Page Up".
    if (name == portable || name.endsWith(QLatin1Char('+') + portable))
      return name.left(name.size() - portable.size()) + QString::fromUtf8(n.shown);
  }
  return name;
}

QString KeyList(const QStringList& names) {
  // The separator is translated under the orvane::KeyNames context, so English can use its own.
  return names.join(QCoreApplication::translate("orvane::KeyNames", " ・ "));
}

// A layout passed in counts as already asked, so the display's layout is never read. A null layout
// means going by the events alone.
PhysicalKeys::PhysicalKeys(std::unique_ptr<KeyboardLayout> layout) : layout_(std::move(layout)), layoutAsked_(true) {}

PhysicalKeys::~PhysicalKeys() = default;

int PhysicalKeys::KeyOf(const QKeyEvent& event) {
  const int reported = event.key();
  const quint32 code = event.nativeScanCode();
  const Qt::KeyboardModifiers mods = event.modifiers();
  // Non-character keys, events with no scan code, and keypad keys are returned as reported.
  if (!IsCharacterQtKey(reported) || code == 0 || mods.testFlag(Qt::KeypadModifier)) return reported;
  if (!mods.testFlag(Qt::ShiftModifier)) {
    // Only modifier-free presses are recorded, so the map keeps each scan code's unshifted key for
    // later shifted presses.
    if (mods == Qt::NoModifier) seenPlain_[code] = reported;
    return reported;
  }
  // A shifted key is resolved from the layout first, then from the recorded plain press, and only
  // as a last resort as reported.
  if (const auto key = FromLayout(event)) return *key;
  const auto seen = seenPlain_.find(code);
  return seen != seenPlain_.end() ? seen->second : reported;
}

std::optional<int> PhysicalKeys::FromLayout(const QKeyEvent& event) {
  // The display's layout is read at most once, on the first shifted press that needs it.
  if (!layoutAsked_) {
    layoutAsked_ = true;
    layout_ = KeyboardLayout::OfDisplay();
  }
  if (!layout_) return std::nullopt;
  const quint32 code = event.nativeScanCode(), sym = event.nativeVirtualKey();
  // The group sits in bits 13 and 14 of the native modifiers. For a state of 0x2001, (0x2001 >>
  // 13) & 3 gives group 1.
  const int stateGroup = static_cast<int>((event.nativeModifiers() >> StateGroupShift) & StateGroupMask);
  std::optional<uint32_t> group = layout_->GroupDelivering(code, sym, stateGroup);
  if (!group && layout_->Reload()) group = layout_->GroupDelivering(code, sym, stateGroup);  // switched since
  if (!group) return std::nullopt;
  const std::optional<char32_t> plain = layout_->FirstLevelCharacter(code, *group);
  // The group's first-level character is turned into its Qt key. The result is empty when that
  // character has no key code.
  return plain ? QtKeyOfCharacter(*plain) : std::nullopt;
}

}  // namespace orvane
