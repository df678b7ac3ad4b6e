// How a file operation went, as a reason code: this folder never words anything for the player.
// The game turns a status into the player's words (flow/player_words.h).
#pragma once

namespace orvane {

enum class FileFault {
  None,            // it worked
  Missing,         // no such file (not an error when reading: a new file is started)
  NotRegularFile,  // a folder, a FIFO, a device
  TooLarge,        // bigger than the reader takes
  Unreadable,      // an existing file that could not be read (systemError holds errno, if any)
  Utf16,           // a settings file in UTF-16, which this game never mixes with its own text
  NotText,         // a settings file holding bytes no text file holds (NULs, control codes)
  ReadOnly,        // the player marked it read-only: never replaced
  System,          // the system refused; systemError holds its errno
  Busy,            // another running game held the file's lock for too long
  Interrupted,     // the wait for another game's lock was cut short: the program is ending
  LockIsLink,      // a symbolic link stands where the lock file goes: never followed, saves refused
  LockIsFolder,    // a folder stands there
  LockNotOurs,     // another user's file no running game holds, or something that is not a file
};

// A status cannot be dropped unseen: a save the player is not told of is a save lost.
struct [[nodiscard]] FileStatus {
  FileFault fault = FileFault::None;
  int systemError = 0;  // errno, for FileFault::System

  static constexpr FileStatus Ok() { return {}; }
  static constexpr FileStatus Because(FileFault f) { return {f, 0}; }
  static constexpr FileStatus FromErrno(int err) { return {FileFault::System, err}; }
  constexpr bool ok() const { return fault == FileFault::None; }
  constexpr bool operator==(const FileStatus&) const = default;
};

// A lock file in the way: the player is told its own name and that removing it lets saves work.
constexpr bool IsLockFileInTheWay(FileFault f) {
  return f == FileFault::LockIsLink || f == FileFault::LockIsFolder || f == FileFault::LockNotOurs;
}

}  // namespace orvane
