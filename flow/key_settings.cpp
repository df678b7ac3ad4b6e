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
// clashing with another) is written over, so the file then reads exactly as the player set it.
FileStatus WriteKeyBindings(SettingsFile& settings, const KeyBindings& bindings) {
  const KeyBindings defaults = DefaultKeyBindings();
  FileStatus first = FileStatus::Ok();
  for (int i = 0; i < KeyActionCount; ++i) {
    const KeyAction action = KeyActionAt(i);
    const std::optional<std::string> stored = settings.Stored(KeysSection, KeyActionName(action));
    if (stored ? *stored == bindings[action] : bindings[action] == defaults[action]) continue;
    const FileStatus saved = settings.Write(KeysSection, KeyActionName(action), bindings[action]);
    if (first.ok() && !saved.ok()) first = saved;
  }
  return first;
}

}  // namespace orvane
