#include "files/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace orvane {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// iconv from glibc, opened and closed around one conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts what it can; stops at the first byte it cannot convert and says how far it got.
  size_t Convert(std::string_view in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char buf[256];
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - srcLeft;
  }

 private:
  iconv_t cd_;
};

uint8_t ByteAt(std::string_view text, size_t i) { return static_cast<uint8_t>(text[i]); }

// The UTF-8 letter starting at text[i]: its length (0 when none starts there) and its code point.
struct Utf8Letter {
  size_t length = 0;
  uint32_t codePoint = 0;
};

Utf8Letter ReadUtf8(std::string_view text, size_t i) {
  const uint8_t c = ByteAt(text, i);
  if (c < 0x80) return {1, c};
  size_t len = 0;
  uint32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
  else return {};
  if (i + len > text.size()) return {};
  for (size_t k = 1; k < len; ++k) {
    if ((ByteAt(text, i + k) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (ByteAt(text, i + k) & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {len, cp};
}

bool IsHalfWidthKatakanaByte(uint8_t c) { return c >= 0xA1 && c <= 0xDF; }
bool IsCp932Lead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsCp932Trail(uint8_t c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
bool IsAsciiLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

size_t Cp932Length(std::string_view text, size_t i) {
  const uint8_t c = ByteAt(text, i);
  if (c < 0x80 || IsHalfWidthKatakanaByte(c)) return 1;
  if (IsCp932Lead(c) && i + 1 < text.size() && IsCp932Trail(ByteAt(text, i + 1))) return 2;
  return 0;
}

// A two-byte UTF-8 letter whose bytes are both half-width katakana in CP932.
bool IsKatakanaPair(std::string_view text, size_t i, const Utf8Letter& letter) {
  return letter.length == 2 && IsHalfWidthKatakanaByte(ByteAt(text, i)) && IsHalfWidthKatakanaByte(ByteAt(text, i + 1));
}

// Accented Latin letters (Latin-1 and Latin Extended-A and -B, without × and ÷).
bool IsAccentedLatin(uint32_t cp) { return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7; }

// An ASCII letter right before or right after the letter at [i, i + length).
bool BesideAsciiLetter(std::string_view text, size_t i, size_t length) {
  return (i > 0 && IsAsciiLetter(ByteAt(text, i - 1))) ||
         (i + length < text.size() && IsAsciiLetter(ByteAt(text, i + length)));
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t len = ReadUtf8(text, i).length;
    if (len == 0) return false;
    i += len;
  }
  return true;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<uint8_t>(c) & 0x80) == 0; });
}

bool IsValidCp932(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t len = Cp932Length(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

bool HasUtf16Bom(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

std::optional<TextEncoding> GuessEncoding(std::string_view text) {
  if (!IsValidUtf8(text)) return IsValidCp932(text) ? std::optional(TextEncoding::Cp932) : std::nullopt;
  if (text.starts_with(Utf8Bom)) return TextEncoding::Utf8;
  bool anyPair = false;
  for (size_t i = 0; i < text.size();) {
    const Utf8Letter letter = ReadUtf8(text, i);
    if (letter.length > 1) {
      // A letter no katakana pair can be, or a Latin one inside a word: the file is UTF-8.
      if (!IsKatakanaPair(text, i, letter)) return TextEncoding::Utf8;
      if (IsAccentedLatin(letter.codePoint) && BesideAsciiLetter(text, i, letter.length)) return TextEncoding::Utf8;
      anyPair = true;
    }
    i += letter.length;
  }
  return anyPair ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

size_t LetterLength(std::string_view text, size_t i, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? ReadUtf8(text, i).length : Cp932Length(text, i);
}

std::string DisplayText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return ValidUtf8(bytes);
  Converter cp932("UTF-8", "CP932");
  if (!cp932.Ok()) return std::string(Replacement);
  std::string out;
  while (!bytes.empty()) {
    bytes.remove_prefix(cp932.Convert(bytes, out));
    if (bytes.empty()) break;
    // A lead byte with nothing after it is a letter cut off at the end: drop it.
    if (bytes.size() == 1 && IsCp932Lead(ByteAt(bytes, 0))) break;
    // A letter of the right shape that the code page leaves unassigned goes whole.
    const size_t len = Cp932Length(bytes, 0);
    out += Replacement;
    bytes.remove_prefix(len == 0 ? 1 : len);
  }
  return out;
}

std::string DisplayText(std::string_view bytes) {
  return DisplayText(bytes, IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932);
}

std::string ToCp932(std::string_view utf8) {
  Converter cp932("CP932", "UTF-8");
  std::string out;
  while (cp932.Ok() && !utf8.empty()) {
    const size_t done = cp932.Convert(utf8, out);
    utf8.remove_prefix(done);
    if (utf8.empty()) break;
    out += '?';
    const size_t len = ReadUtf8(utf8, 0).length;
    utf8.remove_prefix(len == 0 ? 1 : len);
  }
  return out;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t len = ReadUtf8(text, i).length;
    if (len == 0) {
      out += Replacement;
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace orvane
