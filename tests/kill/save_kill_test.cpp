// Saves killed at random moments. A child process saves in a loop, alternating two contents; the
// parent kills it (SIGKILL, so nothing of the child runs afterwards) after a random pause. Each
// time the file must be the complete old or the complete new content, and the next start (which
// clears the leftovers) and the next save must work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "files/atomic_save.h"
#include "files/settings_file.h"
#include "files/whole_file.h"
#include "flow/tower_file.h"
#include "tests/temp_folder.h"

namespace orvane {
namespace {

constexpr int Trials = 150;  // for each kind of save

struct SaveKind {
  std::string fileName;
  std::function<bool(const std::string& folder, int turn)> save;  // turn 0 or 1: the two contents
  std::array<std::string, 2> contents;                            // the file after each
};

TowerProgress Floor(int floor) {
  TowerProgress p = NewTowerProgress();
  p.floor = static_cast<int16_t>(floor);
  return p;
}

SaveKind ProgressFile() {
  return {"tower",
          [](const std::string& folder, int turn) {
            std::string error;
            return SaveTower(folder + "/tower", Floor(2 + turn), error);
          },
          {FormatTower(Floor(2)), FormatTower(Floor(3))}};
}

SaveKind SettingsFileSave() {
  const std::string head = "; kept by hand\r\n[Orvane]\r\nAnimation=3\r\nTime10=";
  return {"Orvane.ini",
          [](const std::string& folder, int turn) {
            SettingsFile ini;
            ini.SetFolder(folder);
            return ini.Write("Orvane", "Time10", turn == 0 ? "80" : "79");
          },
          {head + "80\r\nName10=Bob\r\n", head + "79\r\nName10=Bob\r\n"}};
}

// Forks a child that saves forever, kills it after pauseMicros, and returns once it is gone.
void SaveUntilKilled(const SaveKind& kind, const std::string& folder, int pauseMicros) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int turn = 1;; turn ^= 1)
      if (!kind.save(folder, turn)) _exit(3);
  }
  std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: status " << status;
}

class KillDuringSave : public ::testing::TestWithParam<SaveKind (*)()> {};

TEST_P(KillDuringSave, FileIsAlwaysTheOldOrTheNewContent) {
  const SaveKind kind = GetParam()();
  TempFolder dir;
  const std::string folder = dir.Path().string();
  const std::string path = dir.File(kind.fileName);
  dir.Write(kind.fileName, kind.contents[0]);
  std::mt19937 random(13);  // fixed: a failure can be run again
  std::uniform_int_distribution<int> pause(0, 4000);
  std::set<std::string> seen;
  for (int trial = 0; trial < Trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    SaveUntilKilled(kind, folder, pause(random));
    std::string text;
    ASSERT_EQ(ReadWholeFile(path, text, 1 << 20), FileRead::Ok);
    ASSERT_TRUE(text == kind.contents[0] || text == kind.contents[1]) << "torn file: " << text;
    seen.insert(text);
    // The next start clears what the killed save left; the next save works.
    RemoveLeftoverSaves(path);
    ASSERT_TRUE(dir.Temporaries().empty());
    ASSERT_TRUE(kind.save(folder, 0));
    ASSERT_EQ(dir.Read(kind.fileName), kind.contents[0]);
  }
  EXPECT_EQ(seen.size(), 2u) << "the child never finished a save: the test did not test";
}

INSTANTIATE_TEST_SUITE_P(Saves, KillDuringSave, ::testing::Values(&ProgressFile, &SettingsFileSave),
                         [](const auto& info) { return info.index == 0 ? "ProgressFile" : "SettingsFile"; });

}  // namespace
}  // namespace orvane
