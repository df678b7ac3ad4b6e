// The keyboard layout under the window system's key events, read through xkbcommon: which
// character a key carries on its first level, whatever Shift made of it. A key event of Shift+1
// reports "!" (Shift+, reports "<", and on AZERTY Shift+& reports "1"); the layout tells that the
// key pressed is the 1 key (the comma key, the & key).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

class KeyboardLayout {
 public:
  ~KeyboardLayout();
  KeyboardLayout(const KeyboardLayout&) = delete;
  KeyboardLayout& operator=(const KeyboardLayout&) = delete;

  // The X server's layout; nothing where the game does not run on X (Wayland, the offscreen
  // platform, another system) or xkbcommon is missing.
  static std::unique_ptr<KeyboardLayout> OfDisplay();
  // A layout by its XKB names ("us", "fr", "de"; variant "dvorak"), from the system's keyboard
  // data, as a player with that layout would have it. Nothing when the names are unknown.
  static std::unique_ptr<KeyboardLayout> Named(const std::string& layout, const std::string& variant = {});

  // The group (layout) of the key with this key code whose levels hold the key sym an event
  // delivered: the group the event's state names where it holds it, else the first that does.
  // Nothing when none does: the layout changed since it was read (see Reload).
  std::optional<uint32_t> GroupDelivering(uint32_t keyCode, uint32_t deliveredSym, int stateGroup) const;
  // The character on the key's first level in that group; nothing when it carries none there.
  std::optional<char32_t> FirstLevelCharacter(uint32_t keyCode, uint32_t group) const;

  // Reads the display's layout again, as the player may have switched it; false for a named
  // layout or when it cannot be read.
  bool Reload();

 private:
  struct Parts;
  explicit KeyboardLayout(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace orvane
