// Qt key events as the game reads them: the keypad's keys (play/key_map.h), and the main keyboard's
// keys by Qt's portable names, as the player's bindings hold them (play/key_bindings.h).
#pragma once

#include <QKeyEvent>
#include <QString>
#include <Qt>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/qt/qt_keyboard_layout.h"
#include "play/key_map.h"

namespace orvane {

// The keypad flag comes from Qt's KeypadModifier, so the keypad's arrows (Num Lock off) and the
// main keyboard's arrows stay apart.
KeyPress KeyPressFromQt(int qtKey, Qt::KeyboardModifiers mods);

// A key's portable name with the modifiers held ("Ctrl+M", "Shift+W", "PgUp"); the keypad's are
// marked "Num+". Empty for a key that is only a modifier (Shift alone) or that Qt cannot name.
std::string PortableKeyName(int qtKey, Qt::KeyboardModifiers mods);

// A bound key's name as a tooltip or the key list shows it: arrows as arrows, "Page Up" spelt out.
QString KeyNameForPlayer(const std::string& portableName);

// Several keys of one move as one text: "テンキー 5 ・ W ・ ↑", "Keypad 5 / W / ↑" in English. The
// separator has blanks around it, which no key's name has, so it never reads as a key of its own.
QString KeyList(const QStringList& names);

// Which key the player pressed, by the key itself rather than by the character Shift made of it, so
// that a move's key and its Shift variant are one key on every layout: Shift+1 is the key 1 (Qt
// reports "!"), Shift+, on a US layout the comma key ("<"), Shift+& on AZERTY the & key ("1").
class PhysicalKeys {
 public:
  // The display's layout, read when a shifted key first needs it.
  PhysicalKeys() = default;
  // This layout (tests); none goes by the events alone.
  explicit PhysicalKeys(std::unique_ptr<KeyboardLayout> layout);
  ~PhysicalKeys();

  // The Qt key of the event's key as it is without Shift. Keys that are no characters (F5, the
  // arrows), keypad keys and unshifted keys are as reported. Where no layout can be read, a key
  // pressed once without modifiers is known by its key code from then on.
  int KeyOf(const QKeyEvent& event);

 private:
  std::optional<int> FromLayout(const QKeyEvent& event);

  std::unique_ptr<KeyboardLayout> layout_;
  bool layoutAsked_ = false;
  std::unordered_map<quint32, int> seenPlain_;  // key code -> the key it reported without Shift
};

}  // namespace orvane
