// The lock two running games take around a read-modify-write of a shared file.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/atomic_save.h"
#include "files/file_lock.h"
#include "files/settings_file.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

constexpr int ShortWait = 50;  // milliseconds: long enough to show waiting, short for the suite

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

// The clean-up at the start removes a lock file nobody holds, never one another game holds.
TEST(FileLock, CleanUpRemovesOnlyALockNobodyHolds) {
  TempFolder dir;
  dir.Write("tower.lock", "");
  RemoveLeftoverSaves(dir.File("tower"));
  EXPECT_FALSE(dir.Exists("tower.lock"));
  const FileLock held(dir.File("tower"), ShortWait);
  ASSERT_TRUE(held.status().ok());
  RemoveLeftoverSaves(dir.File("tower"));
  EXPECT_TRUE(dir.Exists("tower.lock"));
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
