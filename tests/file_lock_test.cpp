// The lock two running games take around a read-modify-write of a shared file.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "files/atomic_save.h"
#include "files/blocking_wait_room.h"
#include "files/file_lock.h"
#include "files/settings_file.h"
#include "testkit/case_names.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr int ShortWait = 50;  // milliseconds: long enough to show waiting, short for the suite
constexpr uid_t SomeoneElse = 65534;

// A room that keeps every wait short and counts them.
class ShortWaitRoom : public WaitRoom {
 public:
  Outcome WaitToRead(int descriptor, std::chrono::milliseconds limit) override {
    ++waits;
    return BlockingWaitRoom().WaitToRead(descriptor, std::min(limit, std::chrono::milliseconds(ShortWait)));
  }
  int waits = 0;
};

// The room of a program that is being ended: every wait ends at once.
class EndingWaitRoom : public WaitRoom {
 public:
  Outcome WaitToRead(int, std::chrono::milliseconds) override { return Outcome::Ending; }
};

// Another process's lock on a file, as flock sees it: a descriptor of its own.
class HeldElsewhere {
 public:
  explicit HeldElsewhere(const std::string& lockPath) : fd_(open(lockPath.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) Release();
  }
  ~HeldElsewhere() { Release(); }
  bool Held() const { return fd_ >= 0; }
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

TEST(FileLock, SecondHolderWaitsThenGivesUpAndTheFileGoesWithTheLastHolder) {
  TempFolder dir;
  const std::string file = dir.File("Orvane.ini");
  {
    const FileLock first(file, ShortWait);
    ASSERT_TRUE(first.status().ok());
    EXPECT_TRUE(dir.Exists("Orvane.ini.lock"));
    const FileLock second(file, ShortWait);
    EXPECT_EQ(second.status(), FileStatus::Because(FileFault::Busy));
  }
  EXPECT_FALSE(dir.Exists("Orvane.ini.lock"));
  const FileLock again(file, ShortWait);
  EXPECT_TRUE(again.status().ok());
}

// A game that died holding the lock left its file; the kernel let go of the lock, so the next
// game takes it at once.
TEST(FileLock, FileLeftByADeadGameIsTakenOver) {
  TempFolder dir;
  dir.Write("tower.lock", "");
  const FileLock lock(dir.File("tower"), ShortWait);
  EXPECT_TRUE(lock.status().ok());
}

// The waiting game gets the lock the moment the holder lets go, not at its next look; the wait is
// spent in the room.
TEST(FileLock, AWaiterTakesTheLockWhenTheHolderLetsGo) {
  TempFolder dir;
  const std::string file = dir.File("Orvane.ini");
  auto holder = std::make_unique<FileLock>(file, ShortWait);
  ASSERT_TRUE(holder->status().ok());
  std::atomic<bool> waiting = false;
  std::thread letGo([&] {
    while (!waiting) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(ShortWait / 2));
    holder.reset();
  });
  struct CountingRoom : WaitRoom {
    Outcome WaitToRead(int descriptor, std::chrono::milliseconds limit) override {
      *flag = true;
      ++waits;
      return BlockingWaitRoom().WaitToRead(descriptor, limit);
    }
    std::atomic<bool>* flag;
    int waits = 0;
  } room;
  room.flag = &waiting;
  const FileLock waiter(file, &room, LockWaitMilliseconds);
  letGo.join();
  EXPECT_TRUE(waiter.status().ok());
  EXPECT_GE(room.waits, 1);
  EXPECT_TRUE(dir.Exists("Orvane.ini.lock"));
}

// A wait cut short by the program's end says so; the helper left waiting lets go as soon as it has
// the lock, so it keeps nobody out afterwards.
TEST(FileLock, AnEndedWaitLeavesNoLockBehind) {
  TempFolder dir;
  const std::string file = dir.File("Orvane.ini");
  auto holder = std::make_unique<FileLock>(file, ShortWait);
  EndingWaitRoom ending;
  const FileLock cut(file, &ending, LockWaitMilliseconds);
  EXPECT_EQ(cut.status(), FileStatus::Because(FileFault::Interrupted));
  holder.reset();
  const FileLock next(file, LockWaitMilliseconds);
  EXPECT_TRUE(next.status().ok());
}

// What can stand where the lock file goes, as the start finds it and as a save meets it. Saves are
// refused only as long as it stands.
struct LockCase {
  const char* what;
  std::function<void(const TempFolder&)> arrange;
  FileFault atStart;  // what the start says (None: nothing to say)
  bool stays;         // the start leaves it where it is
  FileFault atSave;   // what a save meets
};

const LockCase LockCases[] = {
    {"none", [](const TempFolder&) {}, FileFault::None, false, FileFault::None},
    {"left by a game that died", [](const TempFolder& d) { d.Write("Orvane.ini.lock", ""); }, FileFault::None, false,
     FileFault::None},
    {"link",
     [](const TempFolder& d) {
       d.Write("elsewhere", "keep");
       fs::create_symlink("elsewhere", d.File("Orvane.ini.lock"));
     },
     FileFault::LockIsLink, true, FileFault::LockIsLink},
    {"dangling link", [](const TempFolder& d) { fs::create_symlink("nowhere", d.File("Orvane.ini.lock")); },
     FileFault::LockIsLink, true, FileFault::LockIsLink},
    {"folder", [](const TempFolder& d) { fs::create_directory(d.File("Orvane.ini.lock")); }, FileFault::LockIsFolder,
     true, FileFault::LockIsFolder},
    {"named pipe", [](const TempFolder& d) { ASSERT_EQ(mkfifo(d.File("Orvane.ini.lock").c_str(), 0600), 0); },
     FileFault::LockNotOurs, true, FileFault::LockNotOurs},
    {"another user's",
     [](const TempFolder& d) {
       d.Write("Orvane.ini.lock", "");
       if (chown(d.File("Orvane.ini.lock").c_str(), SomeoneElse, SomeoneElse) != 0) GTEST_SKIP() << "needs root";
     },
     FileFault::LockNotOurs, true, FileFault::LockNotOurs},
};

class LockInTheWay : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockInTheWay, IsSaidAtTheStartAndRefusesSavesUntilRemoved) {
  const LockCase& c = GetParam();
  TempFolder dir;
  dir.Write("Orvane.ini", "[Orvane]\r\nTime10=95\r\n");
  c.arrange(dir);
  if (::testing::Test::IsSkipped()) return;
  const std::string lock = dir.File("Orvane.ini.lock");
  EXPECT_EQ(ClearLeftoverLock(dir.File("Orvane.ini")).fault, c.atStart);
  EXPECT_EQ(fs::exists(fs::symlink_status(lock)), c.stays);

  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ShortWaitRoom room;
  ini.UseWaitRoom(room);
  EXPECT_EQ(ini.Write("Orvane", "Time10", "80").fault, c.atSave);
  EXPECT_EQ(ini.Stored("Orvane", "Time10"), c.atSave == FileFault::None ? "80" : "95");
  EXPECT_EQ(room.waits, 0);  // nothing here is a game to wait for
  if (dir.Exists("elsewhere")) {
    EXPECT_EQ(dir.Read("elsewhere"), "keep");
  }
  EXPECT_FALSE(dir.Exists("nowhere"));

  fs::remove(lock);
  EXPECT_TRUE(ini.Write("Orvane", "Time10", "70").ok());
  EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
}

INSTANTIATE_TEST_SUITE_P(States, LockInTheWay, ::testing::ValuesIn(LockCases), CaseNameOf());

// A lock another running game holds, ours or another user's: the start leaves it, a save waits for
// it (in the room) and then gives up; once it is let go the save works.
TEST(FileLock, ALockHeldByAnotherGameIsWaitedForAndLeftAlone) {
  for (const bool othersFile : {false, true}) {
    SCOPED_TRACE(othersFile ? "another user's" : "ours");
    TempFolder dir;
    dir.Write("Orvane.ini", "[Orvane]\r\nTime10=95\r\n");
    dir.Write("Orvane.ini.lock", "");
    if (othersFile && chown(dir.File("Orvane.ini.lock").c_str(), SomeoneElse, SomeoneElse) != 0) continue;
    HeldElsewhere held(dir.File("Orvane.ini.lock"));
    ASSERT_TRUE(held.Held());
    EXPECT_TRUE(ClearLeftoverLock(dir.File("Orvane.ini")).ok());
    EXPECT_TRUE(dir.Exists("Orvane.ini.lock"));
    SettingsFile ini;
    ini.SetFolder(dir.Path().string());
    ShortWaitRoom room;
    ini.UseWaitRoom(room);
    EXPECT_EQ(ini.Write("Orvane", "Time10", "80"), FileStatus::Because(FileFault::Busy));
    EXPECT_EQ(room.waits, 1);
    EXPECT_EQ(ini.Stored("Orvane", "Time10"), "95");
    // A default is not worth a wait: it reads the same unwritten.
    EXPECT_EQ(ini.Read("Orvane", "Animation", "3"), "3");
    EXPECT_EQ(room.waits, 1);
    EXPECT_EQ(ini.Stored("Orvane", "Animation"), std::nullopt);
    // The holder lets go as a game does: its file first, then the lock.
    fs::remove(dir.File("Orvane.ini.lock"));
    held.Release();
    EXPECT_TRUE(ini.Write("Orvane", "Time10", "80").ok());
  }
}

// A save of a file the game could not use anyway says so at once, without waiting for the lock.
TEST(FileLock, AnUnusableFileIsRefusedWithoutWaiting) {
  TempFolder dir;
  dir.Write("Orvane.ini", std::string("\0\1", 2));
  const FileLock holder(dir.File("Orvane.ini"), ShortWait);
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  ShortWaitRoom room;
  ini.UseWaitRoom(room);
  EXPECT_EQ(ini.Write("Orvane", "Time10", "80"), FileStatus::Because(FileFault::NotText));
  EXPECT_EQ(room.waits, 0);
}

// A save that cannot have the lock leaves the file as it was and says why.
TEST(FileLock, SaveWithoutTheLockChangesNothing) {
  TempFolder dir;
  dir.Write("Orvane.ini", "[Orvane]\r\nTime10=95\r\n");
  std::filesystem::create_directory(dir.File("Orvane.ini.lock"));
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  EXPECT_FALSE(ini.Write("Orvane", "Time10", "80").ok());
  EXPECT_EQ(dir.Read("Orvane.ini"), "[Orvane]\r\nTime10=95\r\n");
  const FileLock held(ini.Path(), ShortWait);
  EXPECT_FALSE(held.status().ok());
}

}  // namespace
}  // namespace orvane
