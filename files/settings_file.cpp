#include "files/settings_file.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "files/atomic_save.h"
#include "files/file_lock.h"
#include "files/keep_aside.h"
#include "files/paths.h"
#include "files/text_encoding.h"
#include "files/whole_file.h"

namespace orvane {
namespace {

// One line of the file, as views into its text: the line and its own line end ("\r\n", "\n" or
// none on the last line). Looking a value up allocates nothing but the value.
struct Line {
  std::string_view text;
  std::string_view eol;
};

// CR LF, LF and a lone CR (old editors) all end a line.
std::vector<Line> SplitLines(std::string_view s) {
  std::vector<Line> lines;
  lines.reserve(static_cast<size_t>(std::count(s.begin(), s.end(), '\n') + std::count(s.begin(), s.end(), '\r')) + 1);
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t end = s.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back({s.substr(pos), {}});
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

std::string WithoutControls(std::string_view s) {
  std::string out;
  for (const char c : s)
    if (!IsControl(c)) out += c;
  return out;
}

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The text of a line without a UTF-8 byte-order mark, which some editors put before the first line.
std::string_view WithoutBom(std::string_view s, size_t lineIndex) {
  if (lineIndex == 0 && s.starts_with(Utf8Bom)) return s.substr(Utf8Bom.size());
  return s;
}

// The section named by a header line, or nothing when the line is not a header.
std::optional<std::string_view> SectionOf(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const size_t close = t.find(']');
  return Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
  std::string_view key, value;
};

std::optional<KeyLine> KeyOf(std::string_view text) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

// Where a section and a key sit among the lines.
struct Place {
  std::optional<size_t> header;   // the section's header line
  std::optional<size_t> keyLine;  // the key's line inside it
  size_t lastFilled = 0;          // last non-blank line of the section (the header if none)
};

Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place p;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = WithoutBom(lines[i].text, i);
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

// The line end the file already uses, CR LF for a new file. (Lines of views, as the editor's own or
// the settings text's.)
template <typename Lines>
std::string_view LineEndOf(const Lines& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].eol.empty()) return lines[i].eol;
  return "\r\n";
}

// One pair of double or single quotes around a value is not part of it, as the profile functions
// read it.
std::string_view WithoutQuotes(std::string_view v) {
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

template <typename Lines>
std::optional<std::string> FindIn(const Lines& lines, const Place& p) {
  if (!p.keyLine) return std::nullopt;
  const std::string_view value = KeyOf(WithoutBom(lines[*p.keyLine].text, *p.keyLine))->value;
  const std::string plain = WithoutControls(value);
  return std::string(WithoutQuotes(Trim(plain)));
}

// One value to set: its key, the value as it goes in, and the key's line when it is there.
struct KeyChange {
  std::string_view key;
  std::string value;
  std::optional<size_t> keyLine;
};

// The text with the changes made: a key's line keeps the key as the player's file spells it and
// gets the new value; keys not there yet go, in order, after the section's last line that is not
// blank, or with a new section at the end.
template <typename Lines>
std::string SetIn(const Lines& lines, std::optional<size_t> header, size_t lastFilled, size_t textSize,
                  std::string_view section, const std::vector<KeyChange>& changes) {
  const std::string_view eol = LineEndOf(lines);
  std::string added, out;
  for (const KeyChange& c : changes)
    if (!c.keyLine) added.append(c.key).append("=").append(OneLine(c.value)).append(eol);
  out.reserve(textSize + section.size() + added.size() + 2 * eol.size() + 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& l = lines[i];
    const auto replaced =
        std::find_if(changes.begin(), changes.end(), [i](const KeyChange& c) { return c.keyLine == i; });
    // A key's line keeps the key as the player's file spells it; only the value changes.
    if (replaced != changes.end()) out.append(KeyOf(l.text)->key).append("=").append(OneLine(replaced->value));
    else out.append(l.text);
    out.append(l.eol);
    const bool last = i + 1 == lines.size();
    if (header && i == lastFilled && !added.empty()) {
      if (l.eol.empty()) out.append(eol);
      out.append(added);
    } else if (!header && last && l.eol.empty()) {
      out.append(eol);
    }
  }
  if (!header) out.append("[").append(section).append("]").append(eol).append(added);
  return out;
}

}  // namespace

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key) {
  const auto lines = SplitLines(text);
  return FindIn(lines, Locate(lines, section, key));
}

std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  const auto lines = SplitLines(text);
  const Place p = Locate(lines, section, key);
  return SetIn(lines, p.header, p.lastFilled, text.size(), section, {KeyChange{key, value, p.keyLine}});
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
    : bytes_(std::move(bytes)), encoding_(GuessEncoding(bytes_).value_or(TextEncoding::Utf8)) {
  Split();
}

// The lines once, and where each section (its first one of a name) and each key in it (its first
// line) sit, so that a look-up reads no line but the key's.
void SettingsText::Split() {
  lines_.clear();
  sections_.clear();
  keys_.clear();
  const std::string_view all = bytes_;
  lines_.reserve(
      static_cast<size_t>(std::count(all.begin(), all.end(), '\n') + std::count(all.begin(), all.end(), '\r')) + 1);
  SectionPlace* current = nullptr;
  const auto placeOf = [&all](std::string_view name) {
    return NamePlace{static_cast<size_t>(name.data() - all.data()), name.size()};
  };
  for (size_t start = 0, i = 0; start < all.size(); ++i) {
    const size_t end = std::min(all.find_first_of("\r\n", start), all.size());
    // CR LF, LF and a lone CR (old editors) all end a line.
    size_t eol = 0;
    if (end < all.size()) eol = (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1;
    lines_.push_back({start, end - start, eol});
    const std::string_view text = WithoutBom(all.substr(start, end - start), i);
    start = end + eol;
    if (const auto name = SectionOf(text)) {
      const bool seen = std::any_of(sections_.begin(), sections_.end(),
                                    [&](const SectionPlace& s) { return SameName(NameAt(s.name), *name); });
      current =
          seen ? nullptr : &sections_.emplace_back(SectionPlace{placeOf(*name), i, i, keys_.size(), keys_.size()});
      continue;
    }
    if (!current) continue;
    if (!Trim(text).empty()) current->lastFilled = i;
    // Every key line, in order: a look-up takes the first of a name.
    if (const auto kl = KeyOf(text)) {
      keys_.push_back({placeOf(kl->key), i});
      current->keyEnd = keys_.size();
    }
  }
}

std::string_view SettingsText::NameAt(NamePlace place) const {
  return std::string_view(bytes_).substr(place.start, place.size);
}

SettingsText::Where SettingsText::Locate(std::string_view section, std::string_view key) const {
  Where where;
  const auto s = std::find_if(sections_.begin(), sections_.end(),
                              [&](const SectionPlace& p) { return SameName(NameAt(p.name), section); });
  if (s == sections_.end()) return where;
  where.header = s->header;
  where.lastFilled = s->lastFilled;
  const auto keysBegin = keys_.begin() + static_cast<std::ptrdiff_t>(s->firstKey);
  const auto keysEnd = keys_.begin() + static_cast<std::ptrdiff_t>(s->keyEnd);
  const auto k = std::find_if(keysBegin, keysEnd, [&](const KeyPlace& p) { return SameName(NameAt(p.name), key); });
  if (k != keysEnd) where.keyLine = k->line;
  return where;
}

std::string SettingsText::ValueAt(size_t keyLine) const {
  const LineSize& l = lines_[keyLine];
  const std::string_view value = KeyOf(WithoutBom(std::string_view(bytes_).substr(l.start, l.text), keyLine))->value;
  if (std::none_of(value.begin(), value.end(), IsControl)) return std::string(WithoutQuotes(value));
  const std::string plain = WithoutControls(value);
  return std::string(WithoutQuotes(Trim(plain)));
}

std::optional<std::string> SettingsText::Find(std::string_view section, std::string_view key) const {
  const Where w = Locate(section, key);
  if (!w.keyLine) return std::nullopt;
  return ValueAt(*w.keyLine);
}

std::string SettingsText::Encoded(const std::string& value) const {
  if (IsAscii(value)) return value;  // the same in both encodings
  return encoding_ == TextEncoding::Cp932 ? ToCp932(value) : ValidUtf8(value);
}

void SettingsText::Change(const std::string& section, const std::vector<Value>& values) {
  std::vector<KeyChange> changes;
  Where w;
  changes.reserve(values.size());
  for (const Value& v : values) {
    w = Locate(section, v.key);
    // Missing: no line, or one whose value reads as empty.
    if (v.onlyIfMissing && w.keyLine && !CutIniValue(ValueAt(*w.keyLine), encoding_).empty()) continue;
    changes.push_back({v.key, Encoded(v.value), w.keyLine});
  }
  if (changes.empty()) return;
  bytes_ = SetIn(Lines(), w.header, w.lastFilled, bytes_.size(), section, changes);
  // A UTF-8 file whose letters beyond ASCII are all pairs of half-width katakana in CP932 (Greek,
  // Armenian, Arabic ones) would read back as katakana. An edit can make it so by adding such a
  // name or by replacing the one value that showed it was UTF-8 (an emoji in an old time): the file
  // then starts with the byte-order mark only UTF-8 has, so every name reads as it was written.
  if (encoding_ == TextEncoding::Utf8 && GuessEncoding(bytes_) != TextEncoding::Utf8) bytes_.insert(0, Utf8Bom);
  Split();
}

std::optional<std::string> SettingsText::Stored(const std::string& section, const std::string& key) const {
  std::string value = CutIniValue(Find(section, key).value_or(""), encoding_);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> SettingsText::Shown(const std::string& section, const std::string& key) const {
  const std::optional<std::string> value = Stored(section, key);
  if (!value || IsAscii(*value)) return value;
  return DisplayText(*value, encoding_);
}

void SettingsText::Set(const std::string& section, const std::string& key, const std::string& value) {
  Change(section, {{key, value}});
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
  (void)Edit([&](SettingsText& text) { text.Change(section, {{key, def, true}}); }, 0);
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
