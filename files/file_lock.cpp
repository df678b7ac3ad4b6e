#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "files/blocking_wait_room.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;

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

// What stands at the lock file's place, by its own kind; ok for a regular file or nothing.
FileStatus KindInTheWay(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return FileStatus::Because(FileFault::LockIsLink);
  if (S_ISDIR(st.st_mode)) return FileStatus::Because(FileFault::LockIsFolder);
  if (!S_ISREG(st.st_mode)) return FileStatus::Because(FileFault::LockNotOurs);
  return FileStatus::Ok();
}

struct OpenedLock {
  int fd = -1;
  bool othersFile = false;  // another user's: used only while a running game holds it
  FileStatus status;
};

// Opens the lock file, making it when it is not there; never through a link.
OpenedLock OpenLockFile(const std::string& lockPath) {
  OpenedLock lock;
  lock.fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, LockFileMode);
  int err = errno;
  // Another user's lock file may be one we can only read; a lock is taken on it all the same.
  if (lock.fd < 0 && (err == EACCES || err == EPERM)) {
    lock.fd = open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (lock.fd < 0 && errno != ENOENT) err = errno;
  }
  struct stat st {};
  if (lock.fd < 0) {
    lock.status = FileStatus::FromErrno(err);
    if ((err == ELOOP || err == EISDIR) && lstat(lockPath.c_str(), &st) == 0 && !KindInTheWay(st).ok())
      lock.status = KindInTheWay(st);
    return lock;
  }
  if (fstat(lock.fd, &st) != 0) lock.status = FileStatus::FromErrno(errno);
  else lock.status = KindInTheWay(st);
  if (!lock.status.ok()) {
    close(lock.fd);
    lock.fd = -1;
    return lock;
  }
  lock.othersFile = st.st_uid != geteuid();
  return lock;
}

enum class Attempt { Taken, Held, NoLocks };

Attempt TryTake(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Attempt::Taken;
  return (errno == EWOULDBLOCK || errno == EINTR) ? Attempt::Held : Attempt::NoLocks;
}

// Lets go: the file goes first, while still held, so whoever waits on it sees it gone and opens a
// new one.
void LetGo(int fd, const std::string& lockPath) {
  if (StillInPlace(fd, lockPath)) unlink(lockPath.c_str());
  close(fd);
}

// A blocking flock on a thread of its own, which says when it is done through a pipe the waiting
// thread watches. A wait that gives up leaves the helper waiting: it lets go of the lock as soon as
// it has it. Both ends of the pipe live as long as either side, so nobody writes into a closed one.
struct LockHelper {
  LockHelper(int lockFd, std::string path) : fd(lockFd), lockPath(std::move(path)) {}
  ~LockHelper() {
    for (const int end : wake)
      if (end >= 0) close(end);
  }
  int fd;
  const std::string lockPath;
  int wake[2] = {-1, -1};
  std::mutex mutex;
  bool finished = false;  // the helper's flock returned
  bool givenUp = false;   // the waiting thread went on without it
  int error = 0;          // flock's errno, 0 when the lock was had
};

void RunHelper(const std::shared_ptr<LockHelper>& helper) {
  int result = 0;
  while (flock(helper->fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    result = errno;
    break;
  }
  const std::lock_guard<std::mutex> hold(helper->mutex);
  helper->finished = true;
  helper->error = result;
  if (helper->givenUp) {
    if (result == 0) LetGo(helper->fd, helper->lockPath);
    else close(helper->fd);
    return;
  }
  const char done = 1;
  (void)!write(helper->wake[1], &done, 1);
}

enum class WaitEnd { Taken, Failed, TimedOut, Ending };

// Waits for the game that holds the lock on fd to let go. Takes fd over: on Taken it is returned in
// fd, on any other end it is closed (now or by the helper).
WaitEnd WaitForHolder(int& fd, const std::string& lockPath, WaitRoom& room, std::chrono::milliseconds limit,
                      int& error) {
  auto helper = std::make_shared<LockHelper>(fd, lockPath);
  fd = -1;
  if (pipe2(helper->wake, O_CLOEXEC) != 0) {
    error = errno;
    close(helper->fd);
    return WaitEnd::Failed;
  }
  try {
    std::thread([helper] { RunHelper(helper); }).detach();
  } catch (const std::system_error& e) {
    error = e.code().value();
    close(helper->fd);
    return WaitEnd::Failed;
  }
  const WaitRoom::Outcome outcome = room.WaitToRead(helper->wake[0], limit);
  const std::lock_guard<std::mutex> hold(helper->mutex);
  // The lock may have come just as the wait ended: then it is taken all the same.
  if (helper->finished) {
    error = helper->error;
    if (error != 0) {
      close(helper->fd);
      return WaitEnd::Failed;
    }
    fd = helper->fd;
    return WaitEnd::Taken;
  }
  helper->givenUp = true;
  return outcome == WaitRoom::Outcome::Ending ? WaitEnd::Ending : WaitEnd::TimedOut;
}

}  // namespace

std::string LockPathOf(const std::string& path) { return path + LockSuffix; }

bool IsLockNameOf(const std::string& candidate, const std::string& fileName) {
  return candidate == fileName + LockSuffix;
}

FileLock::FileLock(const std::string& path, WaitRoom* room, int waitMilliseconds) : lockPath_(LockPathOf(path)) {
  BlockingWaitRoom blocking;
  Take(room ? *room : blocking, waitMilliseconds);
}

void FileLock::Take(WaitRoom& room, int waitMilliseconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    OpenedLock lock = OpenLockFile(lockPath_);
    if (!lock.status.ok()) {
      status_ = lock.status;
      return;
    }
    const Attempt attempt = TryTake(lock.fd);
    if (attempt == Attempt::NoLocks) {
      close(lock.fd);
      // Another user's file that cannot even be locked is in the way for good.
      if (lock.othersFile) status_ = FileStatus::Because(FileFault::LockNotOurs);
      return;  // a file system without locks: the save goes on as it did before there were locks
    }
    if (attempt == Attempt::Held) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        close(lock.fd);
        status_ = FileStatus::Because(FileFault::Busy);
        return;
      }
      int error = 0;
      switch (WaitForHolder(lock.fd, lockPath_, room, left, error)) {
        case WaitEnd::Taken: break;
        case WaitEnd::Failed: status_ = FileStatus::FromErrno(error); return;
        case WaitEnd::TimedOut: status_ = FileStatus::Because(FileFault::Busy); return;
        case WaitEnd::Ending: status_ = FileStatus::Because(FileFault::Interrupted); return;
      }
    }
    if (!StillInPlace(lock.fd, lockPath_)) {
      close(lock.fd);  // the holder removed it as it let go: take the next one
      continue;
    }
    if (lock.othersFile) {
      close(lock.fd);  // nobody holds it: not a running game's, and not ours to remove
      status_ = FileStatus::Because(FileFault::LockNotOurs);
      return;
    }
    fd_ = lock.fd;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) LetGo(fd_, lockPath_);
}

FileStatus ClearLeftoverLock(const std::string& path) {
  struct stat st {};
  if (lstat(LockPathOf(path).c_str(), &st) != 0) return FileStatus::Ok();
  if (const FileStatus kind = KindInTheWay(st); !kind.ok()) return kind;
  // Taking the lock and letting go of it at once removes a file a game left as it died; one a
  // running game holds stays.
  const FileLock leftover(path, 0);
  return IsLockFileInTheWay(leftover.status().fault) ? leftover.status() : FileStatus::Ok();
}

}  // namespace orvane
