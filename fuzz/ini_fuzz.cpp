// Feeds arbitrary settings text to the reader and the in-place editor. Checks that a written value
// reads back (without one pair of quotes around it), that a second identical write changes nothing,
// that every other line of the file survives whatever its line ends, and that a read never returns
// more than 254 bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/settings_file.h"

namespace {

// The lines with their line ends (CR LF, LF or a lone CR), compared byte for byte.
std::vector<std::string> Segments(const std::string& s) {
  std::vector<std::string> out;
  size_t pos = 0;
  for (;;) {
    size_t end = s.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      out.push_back(s.substr(pos));
      return out;
    }
    end += (s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1;
    out.push_back(s.substr(pos, end - pos));
    pos = end;
  }
}

std::string Trimmed(std::string v) {
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  size_t b = v.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  v = v.substr(b, v.find_last_not_of(" \t") + 1 - b);
  // One pair of quotes around a value is taken off when it is read.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const char* const Sections[] = {"Orvane", "orvane", "Other", "a b"};
  static const char* const Keys[] = {"Animation", "TIME10", "Name23", "k"};
  const std::string section = Sections[data[0] & 3];
  const std::string key = Keys[(data[0] >> 2) & 3];
  const size_t valueLen = data[1] % 40;
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string value = text.substr(0, valueLen);
  text = text.substr(std::min(valueLen, text.size()));

  if (auto found = orvane::FindIniValue(text, section, key)) {
    const std::string cut = orvane::CutIniValue(*found);
    if (cut.size() > orvane::IniValueLimit || found->compare(0, cut.size(), cut) != 0) std::abort();
  }

  const std::string out = orvane::SetIniValue(text, section, key, value);
  if (orvane::FindIniValue(out, section, key) != Trimmed(value)) std::abort();
  if (orvane::SetIniValue(out, section, key, value) != out) std::abort();

  // Every line of the old file is still there: the two files differ only in one stretch, which held
  // at most the key's old line and holds at most the old last line with a line end added, a header,
  // the key and the empty rest after the new final line end.
  const auto before = Segments(text), after = Segments(out);
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  if (before.size() - head - tail > 1 || after.size() - head - tail > 4) std::abort();
  return 0;
}
