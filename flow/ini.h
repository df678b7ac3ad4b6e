// The settings file "Orvane.ini": one INI file beside the program, read and written one key at a
// time with the behaviour players' files were made with (case-insensitive names, a new key added at
// the end of its section, an empty value read as missing, a stored value cut to 254 bytes).
// The file is edited in place: writing one key leaves every other line exactly as it was.
#pragma once

#include <optional>
#include <string>

namespace orvane {

class Ini {
 public:
  // programDir + "/" (unless it already ends with a separator) + "Orvane.ini".
  void SetIniPath(const std::string& programDir);
  const std::string& IniPath() const { return iniPath_; }

  // The stored value (at most 254 bytes), or def when it is missing or empty; def is then written
  // back. Reading a stored value never writes. An empty file name means IniPath().
  std::string ReadIni(const std::string& section, const std::string& key, const std::string& def,
                      const std::string& file = "");
  // Stores one value; false when the file could not be read or replaced (it is then unchanged).
  bool WriteIni(const std::string& section, const std::string& key, const std::string& value,
                const std::string& file = "");

 private:
  std::string iniPath_ = "Orvane.ini";
};

// The longest stored value a read returns, in bytes.
inline constexpr size_t IniValueLimit = 254;

// Pure text side of the editor, used by Ini and by the fuzz target.
// The trimmed value of key in section (first match of each, letters compared without case), or
// nothing when the section or the key is not there. The value is not cut.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section,
                                        const std::string& key);
// The text with key set to value: an existing line is replaced, keeping its line end; a new key goes
// after the last non-blank line of its section; a missing section is appended at the end. Line
// breaks and NULs in the value become blanks, so a value can never add lines of its own.
std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value);
// The value as a read returns it: cut to IniValueLimit bytes, never in the middle of a UTF-8 letter.
std::string CutIniValue(const std::string& value);

// Whole-file helpers shared by the settings file and the tower file.
enum class FileRead { Ok, Missing, Failed };
FileRead ReadWholeFile(const std::string& path, std::string& bytes);
// Writes a temporary file beside path, flushes it to disk and renames it over path, so a crash or a
// full disk leaves either the old file or the new one. On failure path is untouched, the temporary
// file is removed and error says why.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace orvane
