// Two running games saving into the same files at the same time, as two processes. Each edits keys
// of its own in the shared settings file in a loop; at the end the file holds the last value of
// every key of both, so neither wrote over what the other had just written. The same for two
// games climbing the tower: every save is whole, and the file is one of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "files/settings_file.h"
#include "flow/tower_file.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

constexpr int Rounds = 200;
constexpr int Games = 2;

// Runs save(game, round) for every round in each of the game processes; true when every save of
// every game worked.
bool RunGames(const std::function<bool(int game, int round)>& save) {
  pid_t children[Games];
  for (int game = 0; game < Games; ++game) {
    children[game] = fork();
    if (children[game] == 0) {
      int failed = 0;
      for (int round = 0; round < Rounds; ++round) failed += save(game, round) ? 0 : 1;
      _exit(failed == 0 ? 0 : 1);
    }
  }
  bool allSaved = true;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    allSaved = allSaved && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allSaved;
}

TEST(TwoGames, NeitherLosesTheOthersSettings) {
  TempFolder dir;
  dir.Write("Orvane.ini", "[Orvane]\r\nAnimation=3\r\n");
  const auto save = [&](int game, int round) {
    SettingsFile ini;
    ini.SetFolder(dir.Path().string());
    const std::string suffix = std::to_string(game);
    return ini.Write("Orvane", "Time1" + suffix, std::to_string(round)).ok() &&
           ini.Write("Orvane", "Name1" + suffix, "game" + suffix + "-" + std::to_string(round)).ok();
  };
  ASSERT_TRUE(RunGames(save));
  SettingsFile ini;
  ini.SetFolder(dir.Path().string());
  const std::string last = std::to_string(Rounds - 1);
  for (int game = 0; game < Games; ++game) {
    const std::string suffix = std::to_string(game);
    EXPECT_EQ(ini.Stored("Orvane", "Time1" + suffix), last);
    EXPECT_EQ(ini.Stored("Orvane", "Name1" + suffix), "game" + suffix + "-" + last);
  }
  EXPECT_EQ(ini.Stored("Orvane", "Animation"), "3");
  EXPECT_FALSE(dir.Exists("Orvane.ini.lock"));
}

TEST(TwoGames, ProgressIsAlwaysOneGamesWholeSave) {
  TempFolder dir;
  const auto save = [&](int game, int round) {
    TowerProgress p = NewTowerProgress();
    p.floor = static_cast<int16_t>(1 + game * Rounds + round);
    return SaveTower(dir.File("tower"), p).ok();
  };
  ASSERT_TRUE(RunGames(save));
  const TowerLoad load = LoadTower(dir.File("tower"));
  ASSERT_EQ(load.status, TowerLoadStatus::Loaded);
  EXPECT_TRUE(load.progress.floor == Rounds || load.progress.floor == 2 * Rounds);
  EXPECT_FALSE(dir.Exists("tower.lock"));
}

}  // namespace
}  // namespace orvane
