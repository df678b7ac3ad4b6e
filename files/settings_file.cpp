#include "files/settings_file.h"

#include <cstddef>
#include <vector>

#include "files/atomic_save.h"
#include "files/file_lock.h"
#include "files/keep_aside.h"
#include "files/paths.h"
#include "files/text_encoding.h"
#include "files/whole_file.h"

namespace orvane {
namespace {

// One line of the file: its text and its own line end ("\r\n", "\n" or none on the last line).
struct Line {
  std::string text;
  std::string eol;
};

// CR LF, LF and a lone CR (old editors) all end a line.
std::vector<Line> SplitLines(const std::string& s) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t end = s.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back({s.substr(pos), ""});
      break;
    }
    const size_t eolLength = (s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1;
    lines.push_back({s.substr(pos, end - pos), s.substr(end, eolLength)});
    pos = end + eolLength;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Control characters (DEL too) are no part of a value: a name pasted with one reads without it.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string WithoutControls(const std::string& s) {
  std::string out;
  for (const char c : s)
    if (!IsControl(c)) out += c;
  return out;
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The text of a line without a UTF-8 byte-order mark, which some editors put before the first line.
std::string WithoutBom(const std::string& s, size_t lineIndex) {
  if (lineIndex == 0 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) return s.substr(3);
  return s;
}

// The section named by a header line, or nothing when the line is not a header.
std::optional<std::string> SectionOf(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty() || t[0] != '[') return std::nullopt;
  size_t close = t.find(']');
  return Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

struct KeyLine {
  std::string key, value;
};

std::optional<KeyLine> KeyOf(const std::string& text) {
  size_t eq = text.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

// Where a section and a key sit among the lines.
struct Place {
  std::optional<size_t> header;   // the section's header line
  std::optional<size_t> keyLine;  // the key's line inside it
  size_t lastFilled = 0;          // last non-blank line of the section (the header if none)
};

Place Locate(const std::vector<Line>& lines, const std::string& section, const std::string& key) {
  Place p;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string text = WithoutBom(lines[i].text, i);
    if (auto name = SectionOf(text)) {
      if (inside) break;  // the first section of that name ends here
      if (SameName(*name, section)) {
        inside = true;
        p.header = i;
        p.lastFilled = i;
      }
      continue;
    }
    if (!inside) continue;
    if (!Trim(text).empty()) p.lastFilled = i;
    if (!p.keyLine) {
      auto kl = KeyOf(text);
      if (kl && SameName(kl->key, key)) p.keyLine = i;
    }
  }
  return p;
}

std::string Join(const std::vector<Line>& lines) {
  std::string s;
  for (const auto& l : lines) s += l.text + l.eol;
  return s;
}

// The line end the file already uses, CR LF for a new file.
std::string LineEndOf(const std::vector<Line>& lines) {
  for (const auto& l : lines)
    if (!l.eol.empty()) return l.eol;
  return "\r\n";
}

// One pair of double or single quotes around a value is not part of it, as the profile functions
// read it.
std::string WithoutQuotes(const std::string& v) {
  const bool quoted = v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'');
  return quoted ? v.substr(1, v.size() - 2) : v;
}

// A value can never add lines of its own: line breaks and NULs become blanks, other control
// characters go.
std::string OneLine(const std::string& value) {
  std::string v;
  for (const char c : value) {
    if (c == '\r' || c == '\n' || c == '\0') v += ' ';
    else if (!IsControl(c)) v += c;
  }
  return v;
}

}  // namespace

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key) {
  const auto lines = SplitLines(text);
  const Place p = Locate(lines, section, key);
  if (!p.keyLine) return std::nullopt;
  return WithoutQuotes(Trim(WithoutControls(KeyOf(WithoutBom(lines[*p.keyLine].text, *p.keyLine))->value)));
}

std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  auto lines = SplitLines(text);
  const std::string eol = LineEndOf(lines);
  const std::string v = OneLine(value);
  const Place p = Locate(lines, section, key);
  if (p.keyLine) {
    // Keep the key as the player's file spells it; only the value changes.
    Line& l = lines[*p.keyLine];
    l.text = KeyOf(l.text)->key + "=" + v;
  } else if (p.header) {
    Line& before = lines[p.lastFilled];
    if (before.eol.empty()) before.eol = eol;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(p.lastFilled) + 1, Line{key + "=" + v, eol});
  } else {
    if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = eol;
    lines.push_back({"[" + section + "]", eol});
    lines.push_back({key + "=" + v, eol});
  }
  return Join(lines);
}

std::string CutIniValue(const std::string& value, TextEncoding encoding) {
  if (value.size() <= IniValueLimit) return value;
  // Whole letters only: the cut never splits one.
  size_t n = 0;
  while (n < IniValueLimit) {
    const size_t len = LetterLength(value, n, encoding);
    if (len == 0 || n + len > IniValueLimit) break;
    n += len;
  }
  return value.substr(0, n);
}

FileFault SettingsTextFault(const std::string& bytes) {
  if (HasUtf16Bom(bytes)) return FileFault::Utf16;
  if (bytes.find('\0') != std::string::npos || !GuessEncoding(bytes)) return FileFault::NotText;
  return FileFault::None;
}

SettingsText::SettingsText(std::string bytes)
    : bytes_(std::move(bytes)), encoding_(GuessEncoding(bytes_).value_or(TextEncoding::Utf8)) {}

std::optional<std::string> SettingsText::Stored(const std::string& section, const std::string& key) const {
  std::string value = CutIniValue(FindIniValue(bytes_, section, key).value_or(""), encoding_);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> SettingsText::Shown(const std::string& section, const std::string& key) const {
  const std::optional<std::string> value = Stored(section, key);
  if (!value) return std::nullopt;
  return DisplayText(*value, encoding_);
}

void SettingsText::Set(const std::string& section, const std::string& key, const std::string& value) {
  const std::string encoded = encoding_ == TextEncoding::Cp932 ? ToCp932(value) : ValidUtf8(value);
  bytes_ = SetIniValue(bytes_, section, key, encoded);
}

void SettingsText::SetIfMissing(const std::string& section, const std::string& key, const std::string& value) {
  if (!Stored(section, key)) Set(section, key, value);
}

void SettingsFile::SetFolder(const std::string& folder) { path_ = JoinPath(folder, SettingsFileName); }

// A file that cannot be read as this game's text (too big, UTF-16, not text, not a regular file) is
// never written to, so nothing in it is lost.
FileStatus SettingsFile::Load(SettingsText& text) const {
  std::string bytes;
  const FileStatus read = ReadWholeFile(path_, bytes, MaxSettingsFileBytes);
  text = SettingsText();
  if (read.fault == FileFault::System) return {FileFault::Unreadable, read.systemError};
  if (!read.ok()) return read;
  if (const FileFault notUsable = SettingsTextFault(bytes); notUsable != FileFault::None)
    return FileStatus::Because(notUsable);
  text = SettingsText(std::move(bytes));
  return read;
}

SettingsText SettingsFile::Snapshot() const {
  SettingsText text;
  (void)Load(text);  // a file that cannot be used reads as an empty one
  return text;
}

std::optional<std::string> SettingsFile::Stored(const std::string& section, const std::string& key) const {
  return Snapshot().Stored(section, key);
}

std::string SettingsFile::Read(const std::string& section, const std::string& key, const std::string& def) {
  if (auto value = Stored(section, key)) return *value;
  // Filling in a default is no save of the player's: where it fails, or another game holds the
  // lock, the default still holds.
  (void)Edit([&](SettingsText& text) { text.SetIfMissing(section, key, def); }, 0);
  return def;
}

FileStatus SettingsFile::Edit(const std::function<void(SettingsText&)>& change, int waitMilliseconds) {
  SettingsText text;
  // A file no edit could use is said at once, without waiting for another game's lock.
  if (const FileStatus before = Load(text); !before.ok() && before.fault != FileFault::Missing) return before;
  const FileLock lock(path_, waitRoom_, waitMilliseconds);
  if (!lock.status().ok()) return lock.status();
  const FileStatus load = Load(text);
  if (!load.ok() && load.fault != FileFault::Missing) return load;
  const std::string before = text.bytes();
  change(text);
  if (text.bytes() == before) return FileStatus::Ok();
  return ReplaceFileAtomically(path_, text.bytes());
}

FileStatus SettingsFile::Write(const std::string& section, const std::string& key, const std::string& value) {
  return Edit([&](SettingsText& text) { text.Set(section, key, value); });
}

FileStatus SettingsFile::Writable() const {
  if (const FileStatus problem = Problem(); !problem.ok()) return problem;
  return CheckReplaceable(path_);
}

FileStatus SettingsFile::Problem() const {
  SettingsText text;
  const FileStatus load = Load(text);
  return load.fault == FileFault::Missing ? FileStatus::Ok() : load;
}

SettingsFile::SetAside SettingsFile::SetAsideIfNotText() {
  SetAside result;
  const auto movable = [](FileFault f) {
    return f == FileFault::TooLarge || f == FileFault::Utf16 || f == FileFault::NotText;
  };
  SettingsText text;
  if (!movable(Load(text).fault)) return result;
  const FileLock lock(path_, waitRoom_);  // another game may be replacing it with good text right now
  if (!lock.status().ok()) {
    result.reason = Load(text).fault;
    result.failure = lock.status();
    return result;
  }
  const FileFault fault = Load(text).fault;
  if (!movable(fault)) return result;
  result.reason = fault;
  result.failure = KeepAside(path_, DamagedSuffix, result.keptAs);
  return result;
}

}  // namespace orvane
