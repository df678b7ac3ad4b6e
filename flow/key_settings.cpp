#include "flow/key_settings.h"

#include <optional>
#include <string>

namespace orvane {

KeyBindings ReadKeyBindings(const SettingsFile& settings) {
  StoredKeys stored;
  for (int i = 0; i < KeyActionCount; ++i)
    stored[static_cast<size_t>(i)] = settings.Stored(KeysSection, KeyActionName(KeyActionAt(i)));
  return SettleKeyBindings(stored);
}

// Compared with the stored text, not the settled keys: an entry that read as its default (broken, or
// clashing with another) is written over, so the file then reads exactly as the player set it. All
// of them in one change of the file.
FileStatus WriteKeyBindings(SettingsFile& settings, const KeyBindings& bindings) {
  const KeyBindings defaults = DefaultKeyBindings();
  const auto change = [&](SettingsText& text) {
    for (int i = 0; i < KeyActionCount; ++i) {
      const KeyAction action = KeyActionAt(i);
      const std::optional<std::string> stored = text.Stored(KeysSection, KeyActionName(action));
      if (stored ? *stored == bindings[action] : bindings[action] == defaults[action]) continue;
      text.Set(KeysSection, KeyActionName(action), bindings[action]);
    }
  };
  SettingsText text = settings.Snapshot();
  const std::string before = text.bytes();
  change(text);
  if (text.bytes() == before) return FileStatus::Ok();  // nothing changed: no lock to wait for
  return settings.Edit(change);
}

}  // namespace orvane
