#include "files/settings_file.h"

#include <cstddef>
#include <vector>

#include "files/paths.h"
#include "files/whole_file.h"

namespace orvane {
namespace {

// One line of the file: its text and its own line end ("\r\n", "\n" or none on the last line).
struct Line {
  std::string text;
  std::string eol;
};

std::vector<Line> SplitLines(const std::string& s) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t nl = s.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back({s.substr(pos), ""});
      break;
    }
    size_t end = (nl > pos && s[nl - 1] == '\r') ? nl - 1 : nl;
    lines.push_back({s.substr(pos, end - pos), s.substr(end, nl + 1 - end)});
    pos = nl + 1;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

std::string OneLine(std::string v) {
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return v;
}

}  // namespace

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key) {
  const auto lines = SplitLines(text);
  const Place p = Locate(lines, section, key);
  if (!p.keyLine) return std::nullopt;
  return KeyOf(WithoutBom(lines[*p.keyLine].text, *p.keyLine))->value;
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

std::string CutIniValue(const std::string& value) {
  if (value.size() <= IniValueLimit) return value;
  size_t n = IniValueLimit;
  // Back off over continuation bytes so the cut never splits a letter.
  size_t back = n;
  while (back > 0 && (static_cast<unsigned char>(value[back]) & 0xC0) == 0x80) --back;
  if (n - back < 4) n = back;
  return value.substr(0, n);
}

void SettingsFile::SetFolder(const std::string& folder) { path_ = JoinPath(folder, SettingsFileName); }

std::string SettingsFile::Read(const std::string& section, const std::string& key, const std::string& def,
                               const std::string& file) {
  const std::string& path = file.empty() ? path_ : file;
  std::string text;
  std::string value;
  if (ReadWholeFile(path, text) == FileRead::Ok) value = CutIniValue(FindIniValue(text, section, key).value_or(""));
  if (!value.empty()) return value;
  Write(section, key, def, path);
  return def;
}

bool SettingsFile::Write(const std::string& section, const std::string& key, const std::string& value,
                         const std::string& file) {
  const std::string& path = file.empty() ? path_ : file;
  std::string text;
  const FileRead r = ReadWholeFile(path, text);
  // A file that exists but cannot be read is never replaced: that would lose the player's records.
  if (r == FileRead::Failed) return false;
  const std::string updated = SetIniValue(text, section, key, value);
  if (r == FileRead::Ok && updated == text) return true;
  std::string error;
  return ReplaceFileAtomically(path, updated, error);
}

}  // namespace orvane
