// Saves killed at random moments. A child process saves in a loop, alternating two contents; the
// parent kills it (SIGKILL, so nothing of the child runs afterwards) after a random pause. Each
// time the file must be the complete old or the complete new content, and the next start (which
// clears the leftovers) and the next save must work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "testkit/temp_folder.h"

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
          [](const std::string& folder, int turn) { return SaveTower(folder + "/tower", Floor(2 + turn)).ok(); },
          {FormatTower(Floor(2)), FormatTower(Floor(3))}};
}

SaveKind SettingsFileSave() {
  const std::string head = "; kept by hand\r\n[Orvane]\r\nAnimation=3\r\nTime10=";
  return {"Orvane.ini",
          [](const std::string& folder, int turn) {
            SettingsFile ini;
            ini.SetFolder(folder);
            return ini.Write("Orvane", "Time10", turn == 0 ? "80" : "79").ok();
          },
          {head + "80\r\nName10=Bob\r\n", head + "79\r\nName10=Bob\r\n"}};
}

// Forks a child that saves forever and kills it pauseMicros after its first save is complete, so
// every kill falls into a later save whatever the disk's speed; returns once the child is gone.
void SaveUntilKilled(const SaveKind& kind, const std::string& folder, int pauseMicros) {
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(done[0]);
    for (int turn = 1;; turn ^= 1) {
      if (!kind.save(folder, turn)) _exit(3);
      if (turn == 1) (void)!write(done[1], "s", 1);  // the pipe holds far more than a trial writes
    }
  }
  close(done[1]);
  char first = 0;
  const bool saved = read(done[0], &first, 1) == 1;
  std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
  kill(child, SIGKILL);
  close(done[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(saved) << "the saving child failed before its first save";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: status " << status;
}

// How long one save takes here: the pauses are drawn from a few saves' length, so a kill may fall
// anywhere in the saves that follow on a fast disk and on a slow one alike.
int SaveMicros(const SaveKind& kind, const std::string& folder) {
  const auto start = std::chrono::steady_clock::now();
  for (int turn : {1, 0, 1, 0}) kind.save(folder, turn);  // a save of the same content may do nothing
  const auto spent = std::chrono::steady_clock::now() - start;
  return std::max(50, static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(spent).count() / 4));
}

class KillDuringSave : public ::testing::TestWithParam<SaveKind (*)()> {};

TEST_P(KillDuringSave, FileIsAlwaysTheOldOrTheNewContent) {
  const SaveKind kind = GetParam()();
  TempFolder dir;
  const std::string folder = dir.Path().string();
  const std::string path = dir.File(kind.fileName);
  dir.Write(kind.fileName, kind.contents[0]);
  std::mt19937 random(13);  // fixed: a failure can be run again
  std::uniform_int_distribution<int> pause(0, 3 * SaveMicros(kind, folder));
  std::set<std::string> seen;
  for (int trial = 0; trial < Trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    SaveUntilKilled(kind, folder, pause(random));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text, 1 << 20).ok());
    ASSERT_TRUE(text == kind.contents[0] || text == kind.contents[1]) << "torn file: " << text;
    seen.insert(text);
    // The next start clears what the killed save left; the next save works.
    RemoveLeftoverSaves(path);
    ASSERT_TRUE(dir.Temporaries().empty());
    ASSERT_TRUE(kind.save(folder, 0));
    ASSERT_EQ(dir.Read(kind.fileName), kind.contents[0]);
  }
  EXPECT_EQ(seen.size(), 2u) << "every kill fell at the same point: the test did not test";
}

INSTANTIATE_TEST_SUITE_P(Saves, KillDuringSave, ::testing::Values(&ProgressFile, &SettingsFileSave),
                         [](const auto& info) { return info.index == 0 ? "ProgressFile" : "SettingsFile"; });

}  // namespace
}  // namespace orvane
