#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace orvane {
namespace {

constexpr const char* LockSuffix = ".lock";
constexpr mode_t LockFileMode = 0666;  // before the umask

// The lock file at the path is still the one this descriptor holds: a game that let go removes
// its file, and a lock taken on a removed file keeps nobody out.
bool StillInPlace(int fd, const std::string& lockPath) {
  struct stat held {
  }, named{};
  if (fstat(fd, &held) != 0 || lstat(lockPath.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

bool IsLockNameOf(const std::string& candidate, const std::string& fileName) {
  return candidate == fileName + LockSuffix;
}

FileLock::FileLock(const std::string& path, int waitMilliseconds) : lockPath_(path + LockSuffix) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    fd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, LockFileMode);
    if (fd_ < 0) {
      status_ = FileStatus::FromErrno(errno);
      return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      if (StillInPlace(fd_, lockPath_)) return;
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      return;  // a file system without locks: the save goes on as it did before there were locks
    }
    close(fd_);
    fd_ = -1;
    if (std::chrono::steady_clock::now() >= deadline) {
      status_ = FileStatus::Because(FileFault::Busy);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(LockPollMilliseconds));
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still held, so whoever waits on this file sees it gone and opens a new one.
  unlink(lockPath_.c_str());
  close(fd_);
}

}  // namespace orvane
