/*
 * Wraps an xkbcommon keymap, built either from the X11 display's core keyboard or from a layout
 * and variant name. It answers two questions about a key code: which layout group of the key
 * delivers a given keysym, and which character the key's first level gives in a group. Parts owns
 * the context and keymap through unref deleters. It keeps the X11 connection only for a
 * display-built layout, so only that kind can Reload. Without xkbcommon, every factory returns
 * null and every query gives none or false.
 */
#include "platform/qt/qt_keyboard_layout.h"

#include <QGuiApplication>

#if ORVANE_HAVE_XKB
#include <QtGui/qguiapplication_platform.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
#endif

namespace orvane {

#if ORVANE_HAVE_XKB

// Unref deleters, so the keymap and context are released when Parts goes. Members are destroyed in
// reverse order, so the keymap goes before its context.
struct XkbContextFree {
  void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct XkbKeymapFree {
  void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};
using XkbContext = std::unique_ptr<xkb_context, XkbContextFree>;
using XkbKeymap = std::unique_ptr<xkb_keymap, XkbKeymapFree>;

namespace {

xcb_connection_t* X11Connection() {
  // Null when there is no application or the platform offers no X11 interface, as under Wayland.
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

XkbKeymap KeymapOfDisplay(xkb_context* context, xcb_connection_t* connection) {
  // The XKB extension must be set up on the connection before the core keyboard's device id and
  // keymap can be asked for; each failure gives null.
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return nullptr;
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return nullptr;
  return XkbKeymap(xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

bool LevelHolds(xkb_keymap* keymap, uint32_t keyCode, xkb_layout_index_t group, xkb_level_index_t level, uint32_t sym) {
  const xkb_keysym_t* syms = nullptr;
  // A level may hold several keysyms. A count of zero or less leaves the loop unrun and gives
  // false.
  const int count = xkb_keymap_key_get_syms_by_level(keymap, keyCode, group, level, &syms);
  for (int i = 0; i < count; ++i)
    if (syms[i] == sym) return true;
  return false;
}

bool GroupHolds(xkb_keymap* keymap, uint32_t keyCode, xkb_layout_index_t group, uint32_t sym) {
  // Any shift level of the group counts, so a keysym reached with Shift or AltGr is found as well.
  const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keyCode, group);
  for (xkb_level_index_t level = 0; level < levels; ++level)
    if (LevelHolds(keymap, keyCode, group, level, sym)) return true;
  return false;
}

}  // namespace

struct KeyboardLayout::Parts {
  XkbContext context;
  XkbKeymap keymap;
  xcb_connection_t* connection = nullptr;  // none for a named layout
};

KeyboardLayout::KeyboardLayout(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
KeyboardLayout::~KeyboardLayout() = default;

std::unique_ptr<KeyboardLayout> KeyboardLayout::OfDisplay() {
  xcb_connection_t* connection = X11Connection();
  // Each failed step returns null, and the unique pointers release what was already made.
  if (!connection) return nullptr;
  auto parts = std::make_unique<Parts>();
  parts->context = XkbContext(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!parts->context) return nullptr;
  parts->connection = connection;
  parts->keymap = KeymapOfDisplay(parts->context.get(), connection);
  if (!parts->keymap) return nullptr;
  return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(std::move(parts)));
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::Named(const std::string& layout, const std::string& variant) {
  auto parts = std::make_unique<Parts>();
  // Layout names are not taken from the environment. Rules, model and options are null, so
  // xkbcommon uses its defaults. The connection stays null, so Reload of a named layout gives
  // false.
  parts->context = XkbContext(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!parts->context) return nullptr;
  const xkb_rule_names names{nullptr, nullptr, layout.c_str(), variant.c_str(), nullptr};
  parts->keymap = XkbKeymap(xkb_keymap_new_from_names(parts->context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!parts->keymap) return nullptr;
  return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(std::move(parts)));
}

std::optional<uint32_t> KeyboardLayout::GroupDelivering(uint32_t keyCode, uint32_t deliveredSym, int stateGroup) const {
  xkb_keymap* keymap = parts_->keymap.get();
  // Key codes outside the keymap's range give none before any group is looked at.
  if (keyCode < xkb_keymap_min_keycode(keymap) || keyCode > xkb_keymap_max_keycode(keymap)) return std::nullopt;
  const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, keyCode);
  // The state's own group is tried first, so it wins when several groups deliver the same keysym.
  // Otherwise the lowest group that delivers it is taken. Example: with stateGroup 1 and groups 0
  // and 1 both holding the keysym, the answer is 1; with stateGroup 5 and two groups, the search
  // gives 0.
  if (stateGroup >= 0 && static_cast<xkb_layout_index_t>(stateGroup) < groups &&
      GroupHolds(keymap, keyCode, static_cast<xkb_layout_index_t>(stateGroup), deliveredSym))
    return static_cast<uint32_t>(stateGroup);
  for (xkb_layout_index_t group = 0; group < groups; ++group)
    if (GroupHolds(keymap, keyCode, group, deliveredSym)) return group;
  return std::nullopt;
}

std::optional<char32_t> KeyboardLayout::FirstLevelCharacter(uint32_t keyCode, uint32_t group) const {
  const xkb_keysym_t* syms = nullptr;
  // Exactly one keysym at level 0 is required; none or several give none.
  if (xkb_keymap_key_get_syms_by_level(parts_->keymap.get(), keyCode, group, 0, &syms) != 1) return std::nullopt;
  const uint32_t character = xkb_keysym_to_utf32(syms[0]);
  // xkb_keysym_to_utf32 gives 0 for keysyms that stand for no character.
  if (character == 0) return std::nullopt;
  return static_cast<char32_t>(character);
}

bool KeyboardLayout::Reload() {
  if (!parts_->connection) return false;
  XkbKeymap fresh = KeymapOfDisplay(parts_->context.get(), parts_->connection);
  // A failed reload keeps the keymap already held.
  if (!fresh) return false;
  parts_->keymap = std::move(fresh);
  return true;
}

#else  // no xkbcommon: the events alone say which key it was

// An empty Parts; every call below gives null, none or false.
struct KeyboardLayout::Parts {};
KeyboardLayout::KeyboardLayout(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
KeyboardLayout::~KeyboardLayout() = default;
std::unique_ptr<KeyboardLayout> KeyboardLayout::OfDisplay() { return nullptr; }
std::unique_ptr<KeyboardLayout> KeyboardLayout::Named(const std::string&, const std::string&) { return nullptr; }
std::optional<uint32_t> KeyboardLayout::GroupDelivering(uint32_t, uint32_t, int) const { return std::nullopt; }
std::optional<char32_t> KeyboardLayout::FirstLevelCharacter(uint32_t, uint32_t) const { return std::nullopt; }
bool KeyboardLayout::Reload() { return false; }

#endif

}  // namespace orvane
