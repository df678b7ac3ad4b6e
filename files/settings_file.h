// The settings file "Orvane.ini": one INI file beside the program, read and written with the
// behaviour players' files were made with (case-insensitive names, a new key added at the end of its
// section, an empty value read as missing, a stored value cut to 254 bytes).
// The file is edited in place: writing a key leaves every other line exactly as it was, and new
// lines end the way the file's lines already do (CR LF, LF or a lone CR).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_lock.h"
#include "files/file_status.h"
#include "files/text_encoding.h"
#include "platform/wait_room.h"

namespace orvane {

inline constexpr const char* SettingsFileName = "Orvane.ini";

// The file's text as it was read once: values are looked up in it without reading the file again,
// and an edit changes it here before it is written whole.
class SettingsText {
 public:
  SettingsText() = default;
  // Bytes that are usable settings text (SettingsTextFault gives None for them).
  explicit SettingsText(std::string bytes);

  const std::string& bytes() const { return bytes_; }
  // UTF-8, or CP932 in a file of names a Japanese Windows system wrote; one file never mixes them.
  TextEncoding encoding() const { return encoding_; }

  // The stored value in the file's encoding (at most 254 bytes, never a part of a letter, control
  // characters dropped); nothing when it is missing or empty.
  std::optional<std::string> Stored(const std::string& section, const std::string& key) const;
  // The stored value as UTF-8 text for the player to read.
  std::optional<std::string> Shown(const std::string& section, const std::string& key) const;

  // Sets a value given as UTF-8 text, in the file's encoding (in CP932 a letter the code page lacks
  // becomes "?"); bytes that are not UTF-8 become U+FFFD, so the file stays what it was.
  void Set(const std::string& section, const std::string& key, const std::string& value);
  // One value of a change: set always, or only where the key is missing or empty (a default, which
  // never replaces a stored value).
  struct Value {
    std::string key;
    std::string value;
    bool onlyIfMissing = false;
  };
  // Sets values of one section in one rewrite of the text: a key that is there gets its new value on
  // its own line; keys that are not go, in this order, after the section's last line that is not
  // blank, or with a new section at the end.
  void Change(const std::string& section, const std::vector<Value>& values);

 private:
  // The lines are found once for every look-up (where each starts, its length, its line end's), and
  // where the sections and their keys are, their names as places in the text: a copy needs no new
  // look.
  struct LineSize {
    size_t start = 0;
    size_t text = 0;
    size_t eol = 0;
  };
  struct LineView {
    std::string_view text;
    std::string_view eol;
  };
  struct NamePlace {
    size_t start = 0;
    size_t size = 0;
  };
  struct KeyPlace {
    NamePlace name;
    size_t line = 0;
  };
  struct SectionPlace {
    NamePlace name;
    size_t header = 0;
    size_t lastFilled = 0;  // the last line of the section that is not blank (the header if none)
    size_t firstKey = 0;    // its keys in keys_, from here
    size_t keyEnd = 0;      // to here
  };
  struct Where {
    std::optional<size_t> header, keyLine;
    size_t lastFilled = 0;
  };
  void Split();
  std::string_view NameAt(NamePlace place) const;
  std::string Encoded(const std::string& value) const;
  // The lines as views into the text, each made when it is asked for.
  class LineViews {
   public:
    LineViews(std::string_view all, const std::vector<LineSize>& sizes) : all_(all), sizes_(sizes) {}
    size_t size() const { return sizes_.size(); }
    LineView operator[](size_t i) const {
      const LineSize& l = sizes_[i];
      return {all_.substr(l.start, l.text), all_.substr(l.start + l.text, l.eol)};
    }

   private:
    std::string_view all_;
    const std::vector<LineSize>& sizes_;
  };
  LineViews Lines() const { return {bytes_, lines_}; }
  Where Locate(std::string_view section, std::string_view key) const;
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string ValueAt(size_t keyLine) const;  // the value on a key's line, as a look-up reads it

  std::string bytes_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  std::vector<LineSize> lines_;
  std::vector<SectionPlace> sections_;
  std::vector<KeyPlace> keys_;  // every section's key lines, one section after the other
};

class SettingsFile {
 public:
  // The file "Orvane.ini" in this folder.
  void SetFolder(const std::string& folder);
  const std::string& Path() const { return path_; }
  // Where a wait for another running game's lock is spent (a window keeps painting there). Without
  // one, the thread that saves waits.
  void UseWaitRoom(WaitRoom& room) { waitRoom_ = &room; }

  // The file as it is now. Never writes and never waits for a lock: the file is replaced whole by
  // every save, so it is always one save's text. Not ok: why it cannot be used (the text is empty);
  // Missing: no file yet (an empty text).
  [[nodiscard]] FileStatus Load(SettingsText& text) const;
  // The text as it is now; empty when the file cannot be used.
  SettingsText Snapshot() const;
  // The stored value (at most 254 bytes); nothing when it is missing or empty. Never writes.
  std::optional<std::string> Stored(const std::string& section, const std::string& key) const;
  // The stored value, or def when it is missing or empty; def is then written back (where nothing was
  // stored meanwhile). Reading a stored value never writes, and filling in a default never waits for
  // another game's lock: where it is held the default stays unwritten, and reads the same.
  std::string Read(const std::string& section, const std::string& key, const std::string& def);

  // One change of the file, however many values it sets: the file's lock (files/file_lock.h) is held
  // from reading the file to replacing it, so another running game's change in between is never
  // written over; `change` edits the text as it is under the lock. Nothing is written when it changes
  // nothing. On a fault the file is unchanged: a read-only file, one that cannot be used as it is
  // (Unreadable, TooLarge, Utf16, NotText: said without waiting for the lock), an unwritable folder,
  // a lock file that is not the game's (Lock*), a lock held too long by another game (Busy), or a
  // wait cut short because the program is ending (Interrupted). The lock is waited for at most
  // waitMilliseconds.
  [[nodiscard]] FileStatus Edit(const std::function<void(SettingsText&)>& change,
                                int waitMilliseconds = LockWaitMilliseconds);
  // Stores one value: an edit of one key.
  [[nodiscard]] FileStatus Write(const std::string& section, const std::string& key, const std::string& value);
  // What a save would surely meet, found without waiting: a file that cannot be used, a read-only
  // file, a folder that is not there or cannot be written. Ok does not promise the save works.
  [[nodiscard]] FileStatus Writable() const;

  // Why the file cannot be used at all (too big, UTF-16, not text, unreadable); ok for a usable or
  // missing file. A read-only file is usable: it is only never written.
  [[nodiscard]] FileStatus Problem() const;
  // A file that is there but cannot be edited safely as text (UTF-16, a NUL, bytes that are neither
  // UTF-8 nor CP932, bigger than MaxSettingsFileBytes) is moved whole to the first free name of
  // "Orvane.ini.bad", "Orvane.ini.bad.1", ..., so that a fresh file starts and nothing of the old
  // one is lost. A file that could not be read at all is left where it is (Problem says why). The
  // lock is waited for only when there is a file to move.
  struct SetAside {
    FileFault reason = FileFault::None;  // why the file was not usable; None: nothing was moved
    std::string keptAs;                  // where it went
    FileStatus failure;                  // why it could not be moved (it then stays, unused)
  };
  SetAside SetAsideIfNotText();

 private:
  std::string path_ = SettingsFileName;
  WaitRoom* waitRoom_ = nullptr;
};

// A settings file holds a few hundred bytes; a bigger one than this is not read, and not replaced.
inline constexpr size_t MaxSettingsFileBytes = 16 * 1024 * 1024;

// The longest stored value a read returns, in bytes.
inline constexpr size_t IniValueLimit = 254;

// Why bytes read from a settings file cannot be edited safely as text: Utf16 (a byte-order mark),
// NotText (a NUL, as every UTF-16 file without a mark has, or bytes that are neither UTF-8 nor
// CP932); None when they can. Other control characters are text: the profile functions of the
// system the file comes from read them too.
FileFault SettingsTextFault(const std::string& bytes);

// Pure text side of the editor, used by SettingsFile and by the fuzz targets.
// The trimmed value of key in section (first match of each, letters compared without case), without
// control characters and one pair of surrounding double or single quotes, or nothing when the
// section or the key is not there. The value is not cut.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key);
// The text with key set to value: an existing line is replaced, keeping its line end; a new key goes
// after the last non-blank line of its section; a missing section is appended at the end. Line
// breaks and NULs in the value become blanks and other control characters are dropped, so a value
// can never add lines of its own.
std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value);
// The value as a read returns it: cut to IniValueLimit bytes, never in the middle of a letter.
std::string CutIniValue(const std::string& value, TextEncoding encoding = TextEncoding::Utf8);

}  // namespace orvane
