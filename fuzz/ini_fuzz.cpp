// Feeds arbitrary settings text to the reader and the in-place editor. Checks that a written value
// of up to 300 bytes reads back (without control characters and one pair of double or single quotes
// around it), that its cut to 254 bytes is a prefix and never splits a UTF-8 or CP932 letter, that a
// second identical write changes nothing, and that every other line of the file survives whatever
// its line ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/settings_file.h"
#include "files/text_encoding.h"
#include "testkit/line_changes.h"

namespace {

// Values longer than the 254 bytes a read returns, so the cut is fuzzed too.
constexpr size_t LongestValue = 300;

// What a read gives for a written value: line breaks and NULs became blanks, other control
// characters went, blanks around it and one pair of quotes come off.
std::string Trimmed(const std::string& written) {
  std::string v;
  for (const char c : written) {
    if (c == '\r' || c == '\n' || c == '\0') v += ' ';
    else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) v += c;
  }
  size_t b = v.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  v = v.substr(b, v.find_last_not_of(" \t") + 1 - b);
  // One pair of quotes around a value is taken off when it is read.
  const bool quoted = v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'');
  if (quoted) v = v.substr(1, v.size() - 2);
  return v;
}

// The cut is a prefix of at most 254 bytes, and a letter that was whole stays whole, in either
// encoding.
void CheckCut(const std::string& value) {
  for (const auto encoding : {orvane::TextEncoding::Utf8, orvane::TextEncoding::Cp932}) {
    const std::string cut = orvane::CutIniValue(value, encoding);
    if (cut.size() > orvane::IniValueLimit || value.compare(0, cut.size(), cut) != 0) std::abort();
  }
  if (orvane::IsValidUtf8(value) && !orvane::IsValidUtf8(orvane::CutIniValue(value))) std::abort();
  if (orvane::IsValidCp932(value) && !orvane::IsValidCp932(orvane::CutIniValue(value, orvane::TextEncoding::Cp932)))
    std::abort();
}

// The settings text the game reads and edits (which finds each line once, and each key through an
// index) agrees with the editor's plain functions: the same value read, the same text written.
void CheckSettingsText(const std::string& text, const std::string& section, const std::string& key,
                       const std::string& value) {
  if (orvane::SettingsTextFault(text) != orvane::FileFault::None) return;
  orvane::SettingsText settings(text);
  std::string expected =
      orvane::CutIniValue(orvane::FindIniValue(text, section, key).value_or(""), settings.encoding());
  if (settings.Stored(section, key).value_or("") != expected) std::abort();
  // ASCII goes in as it is in either encoding. It needs the byte-order mark only where it replaces
  // the one value that showed the text was UTF-8, which would leave the rest passing for CP932.
  std::string ascii;
  for (const char c : value)
    if ((c & 0x80) == 0) ascii += c;
  settings.Set(section, key, ascii);
  std::string expectedBytes = orvane::SetIniValue(text, section, key, ascii);
  const bool utf8 = settings.encoding() == orvane::TextEncoding::Utf8;
  if (utf8 && orvane::GuessEncoding(expectedBytes) != orvane::TextEncoding::Utf8)
    expectedBytes.insert(0, orvane::Utf8Bom);
  if (settings.bytes() != expectedBytes) std::abort();
  if (utf8 && orvane::GuessEncoding(settings.bytes()) != orvane::TextEncoding::Utf8) std::abort();
  if (settings.Stored(section, key).value_or("") != orvane::CutIniValue(Trimmed(ascii), settings.encoding()))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static const char* const Sections[] = {"Orvane", "orvane", "Other", "a b"};
  static const char* const Keys[] = {"Animation", "TIME10", "Name23", "k"};
  const std::string section = Sections[data[0] & 3];
  const std::string key = Keys[(data[0] >> 2) & 3];
  const size_t valueLen = (static_cast<size_t>(data[1]) << 8 | data[2]) % (LongestValue + 1);
  std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::string value = text.substr(0, valueLen);
  text = text.substr(std::min(valueLen, text.size()));

  if (auto found = orvane::FindIniValue(text, section, key)) CheckCut(*found);

  const std::string out = orvane::SetIniValue(text, section, key, value);
  const auto stored = orvane::FindIniValue(out, section, key);
  if (stored != Trimmed(value)) std::abort();
  CheckCut(*stored);
  if (orvane::SetIniValue(out, section, key, value) != out) std::abort();
  if (!orvane::OnlyOneKeyChanged(text, out)) std::abort();
  CheckSettingsText(text, section, key, value);
  return 0;
}
