#include "play/key_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace orvane {
namespace {

// Modifiers in the order Qt writes them, and the named keys a player may bind (lock keys, media keys
// and the like are left out: they act on the system before the game).
constexpr std::array<std::string_view, 4> Modifiers = {"Meta+", "Ctrl+", "Alt+", "Shift+"};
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

// UTF-8: the lead byte's marker and payload bits, and the smallest code point each length may hold.
struct Utf8Form {
  unsigned char mask, marker;
  char32_t smallest;
};
constexpr std::array<Utf8Form, 4> Utf8Forms = {
    {{0x80, 0x00, 0x0}, {0xe0, 0xc0, 0x80}, {0xf0, 0xe0, 0x800}, {0xf8, 0xf0, 0x10000}}};
constexpr unsigned char ContinuationMask = 0xc0, ContinuationMarker = 0x80;
constexpr char32_t LastCodePoint = 0x10ffff, FirstSurrogate = 0xd800, LastSurrogate = 0xdfff;

// The one code point a text holds, in valid UTF-8; nothing for none, several or a broken form.
std::optional<char32_t> SingleCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  for (size_t length = 1; length <= Utf8Forms.size(); ++length) {
    const Utf8Form& form = Utf8Forms[length - 1];
    if ((lead & form.mask) != form.marker) continue;
    if (text.size() != length) return std::nullopt;
    char32_t c = lead & static_cast<unsigned char>(~form.mask);
    for (size_t i = 1; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if ((byte & ContinuationMask) != ContinuationMarker) return std::nullopt;
      c = (c << 6) | (byte & static_cast<unsigned char>(~ContinuationMask));
    }
    const bool surrogate = c >= FirstSurrogate && c <= LastSurrogate;
    if (c < form.smallest || c > LastCodePoint || surrogate) return std::nullopt;
    return c;
  }
  return std::nullopt;
}

struct CodeRange {
  char32_t first, last;
};
// Characters no key name holds: controls (C0, DEL, C1), the spaces, the line and paragraph
// separators, and the format characters (soft hyphen, joiners, the bidirectional marks and
// overrides, the byte-order mark, tags).
constexpr CodeRange Unprintable[] = {
    {0x0000, 0x0020},   {0x007f, 0x00a0},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x1680, 0x1680},
    {0x180e, 0x180e},   {0x2000, 0x200f},   {0x2028, 0x202f},   {0x205f, 0x2064},   {0x2066, 0x206f},
    {0x3000, 0x3000},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
    {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

}  // namespace

bool IsCharacterKey(const std::string& key) {
  const std::optional<char32_t> c = SingleCodePoint(key);
  if (!c || (*c >= U'a' && *c <= U'z')) return false;
  return std::none_of(std::begin(Unprintable), std::end(Unprintable),
                      [&](const CodeRange& r) { return *c >= r.first && *c <= r.last; });
}

bool HasModifier(const std::string& key) {
  return std::any_of(Modifiers.begin(), Modifiers.end(), [&](std::string_view m) {
    return key.size() > m.size() && std::string_view(key).substr(0, m.size()) == m;
  });
}

bool IsBindableKey(const std::string& key) {
  std::string_view rest = key;
  for (std::string_view modifier : Modifiers)  // each at most once, in Qt's order
    if (rest.size() > modifier.size() && rest.substr(0, modifier.size()) == modifier)
      rest.remove_prefix(modifier.size());
  return IsCharacterKey(std::string(rest)) || IsFunctionKey(rest) ||
         std::find(NamedKeys.begin(), NamedKeys.end(), rest) != NamedKeys.end();
}

}  // namespace orvane
