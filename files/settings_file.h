// The settings file "Orvane.ini": one INI file beside the program, read and written one key at a
// time with the behaviour players' files were made with (case-insensitive names, a new key added at
// the end of its section, an empty value read as missing, a stored value cut to 254 bytes).
// The file is edited in place: writing one key leaves every other line exactly as it was, and new
// lines end the way the file's lines already do (CR LF, LF or a lone CR).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "files/file_status.h"

namespace orvane {

inline constexpr const char* SettingsFileName = "Orvane.ini";

class SettingsFile {
 public:
  // The file "Orvane.ini" in this folder.
  void SetFolder(const std::string& folder);
  const std::string& Path() const { return path_; }

  // The stored value (at most 254 bytes), or def when it is missing or empty; def is then written
  // back. Reading a stored value never writes.
  std::string Read(const std::string& section, const std::string& key, const std::string& def);
  // The stored value (at most 254 bytes); nothing when it is missing or empty. Never writes.
  std::optional<std::string> Stored(const std::string& section, const std::string& key) const;
  // Stores one value, holding the file's lock (files/file_lock.h) from reading the file to replacing
  // it, so another running game's change in between is never written over. On a fault the file is
  // unchanged: a read-only file, one that cannot be used as it is (Unreadable, TooLarge, Utf16,
  // NotText), an unwritable folder, a lock held too long by another game (Busy).
  FileStatus Write(const std::string& section, const std::string& key, const std::string& value);
  // Why the file cannot be used at all (too big, UTF-16, not text, unreadable); ok for a usable or
  // missing file. A read-only file is usable: it is only never written.
  FileStatus Problem() const;
  // A file that is there but is not a settings file this game can use as text (UTF-16, bytes no text
  // holds, bigger than MaxSettingsFileBytes) is moved whole to the first free name of
  // "Orvane.ini.bad", "Orvane.ini.bad.1", ..., so that a fresh file starts and nothing of the old
  // one is lost. A file that could not be read at all is left where it is (Problem says why).
  struct SetAside {
    FileFault reason = FileFault::None;  // why the file was not usable; None: nothing was moved
    std::string keptAs;                  // where it went
    FileStatus failure;                  // why it could not be moved (it then stays, unused)
  };
  SetAside SetAsideIfNotText();
  // True when the file holds text that is not UTF-8: names written on a Japanese Windows system,
  // in CP932. New names go into such a file in CP932 too, so one file never mixes encodings.
  bool HoldsLegacyText() const;

 private:
  // The file's text: ok, Missing (an empty text), or why it cannot be used.
  FileStatus LoadText(std::string& text) const;

  std::string path_ = SettingsFileName;
};

// A settings file holds a few hundred bytes; a bigger one than this is not read, and not replaced.
inline constexpr size_t MaxSettingsFileBytes = 16 * 1024 * 1024;

// The longest stored value a read returns, in bytes.
inline constexpr size_t IniValueLimit = 254;

// Pure text side of the editor, used by SettingsFile and by the fuzz target.
// The trimmed value of key in section (first match of each, letters compared without case), without
// one pair of surrounding double or single quotes, or nothing when the section or the key is not
// there. The value is not cut.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key);
// The text with key set to value: an existing line is replaced, keeping its line end; a new key goes
// after the last non-blank line of its section; a missing section is appended at the end. Line
// breaks and NULs in the value become blanks, so a value can never add lines of its own.
std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value);
// The value as a read returns it: cut to IniValueLimit bytes, never in the middle of a UTF-8 letter.
std::string CutIniValue(const std::string& value);

}  // namespace orvane
