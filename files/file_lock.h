// Two running games share the settings file and the progress file. A change that reads a file,
// edits the text and writes it back holds this lock, so a second game waits and then edits what
// the first one wrote instead of writing over it.
#pragma once

#include <string>

#include "files/file_status.h"
#include "platform/wait_room.h"

namespace orvane {

// How long one save waits for another game to finish its own.
inline constexpr int LockWaitMilliseconds = 2000;

// The lock file of a file: "<file>.lock" beside it.
std::string LockPathOf(const std::string& path);
// True for the lock file's name of a file of this name.
bool IsLockNameOf(const std::string& candidate, const std::string& fileName);

// An exclusive lock (flock) on the lock file beside the file. A game that dies lets go at once;
// the holder removes the file when it lets go. A game that finds the lock held waits for it on a
// thread of its own (a blocking flock, so the lock goes to a waiting game as soon as it is free,
// rather than to whoever looks first) and spends the wait in the wait room, where a window keeps
// painting; without a room this thread waits. status() says why no lock was had: the lock file is
// not the game's (Lock*), the folder refused it, another game held it longer than the wait (Busy),
// the program is ending (Interrupted). On a file system that has no locks the save goes on without
// one, as it did before.
class FileLock {
 public:
  FileLock(const std::string& path, WaitRoom* room, int waitMilliseconds = LockWaitMilliseconds);
  explicit FileLock(const std::string& path, int waitMilliseconds = LockWaitMilliseconds)
      : FileLock(path, nullptr, waitMilliseconds) {}
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const FileStatus& status() const { return status_; }

 private:
  void Take(WaitRoom& room, int waitMilliseconds);

  std::string lockPath_;
  int fd_ = -1;
  FileStatus status_;
};

// At the start: a lock file of this user's that no running game holds (one a game left as it died)
// is removed. What stands at the lock file's place and blocks every save until it is removed is
// said: a link, a folder, another user's file no game holds, something that is not a file. Ok
// otherwise, also for a lock another running game holds now.
[[nodiscard]] FileStatus ClearLeftoverLock(const std::string& path);

}  // namespace orvane
