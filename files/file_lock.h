// Two running games share the settings file and the progress file. A change that reads a file,
// edits the text and writes it back holds this lock, so a second game waits and then edits what
// the first one wrote instead of writing over it.
#pragma once

#include <string>

#include "files/file_status.h"

namespace orvane {

// How long a save waits for another game to finish its own, and how often it looks.
inline constexpr int LockWaitMilliseconds = 2000;
inline constexpr int LockPollMilliseconds = 5;

// True for the lock file's name of a file of this name ("<file>.lock").
bool IsLockNameOf(const std::string& candidate, const std::string& fileName);

// An exclusive lock on "<path>.lock" beside the file (flock, so a game that dies lets go at once).
// The lock file is removed again when the lock is let go. status() says why no lock was had: the
// folder refused the lock file, or another game held it longer than the wait (Busy). On a file
// system that has no locks the save goes on without one, as it did before.
class FileLock {
 public:
  explicit FileLock(const std::string& path, int waitMilliseconds = LockWaitMilliseconds);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const FileStatus& status() const { return status_; }

 private:
  std::string lockPath_;
  int fd_ = -1;
  FileStatus status_;
};

}  // namespace orvane
