#include "files/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace orvane {
namespace {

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

// Length of the UTF-8 letter starting at text[i], or 0 when none starts there.
size_t Utf8Letter(std::string_view text, size_t i) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t c = b(i);
  if (c < 0x80) return 1;
  size_t len = 0;
  uint32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
  else return 0;
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t len = Utf8Letter(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

bool HasUtf16Bom(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

bool IsPlainText(std::string_view bytes) {
  constexpr std::string_view TextControls = "\t\n\v\f\r\x1A";
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) < 0x20 && TextControls.find(c) == std::string_view::npos) return false;
  return true;
}

std::string DisplayText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  Converter cp932("UTF-8", "CP932");
  std::string out;
  while (cp932.Ok() && !bytes.empty()) {
    const size_t done = cp932.Convert(bytes, out);
    bytes.remove_prefix(done);
    if (bytes.empty()) break;
    // A lead byte with nothing after it is a letter cut off at the end: drop it.
    if (bytes.size() == 1 && static_cast<uint8_t>(bytes[0]) >= 0x81) break;
    out += "\xEF\xBF\xBD";
    bytes.remove_prefix(1);
  }
  if (!cp932.Ok()) out = "\xEF\xBF\xBD";
  return out;
}

std::string ToCp932(std::string_view utf8) {
  Converter cp932("CP932", "UTF-8");
  std::string out;
  while (cp932.Ok() && !utf8.empty()) {
    const size_t done = cp932.Convert(utf8, out);
    utf8.remove_prefix(done);
    if (utf8.empty()) break;
    out += '?';
    const size_t len = Utf8Letter(utf8, 0);
    utf8.remove_prefix(len == 0 ? 1 : len);
  }
  return out;
}

}  // namespace orvane
