// Two games saving into one settings file as fast as they can, as two processes: prints, for each,
// its longest save (lock wait included) and how many saves were refused because the other held the
// lock past the wait. Not part of the game; a measure of how evenly the lock is shared.
//   lock_fairness FOLDER [SAVES]      FOLDER: where Orvane.ini goes (a disk folder shows the most)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/settings_file.h"

namespace {

constexpr int Games = 2;
constexpr int DefaultSaves = 300;

void Play(const std::string& folder, int game, int saves) {
  orvane::SettingsFile settings;
  settings.SetFolder(folder);
  double longest = 0;
  int refused = 0;
  for (int round = 0; round < saves; ++round) {
    const auto start = std::chrono::steady_clock::now();
    if (!settings.Write("Orvane", "Time1" + std::to_string(game), std::to_string(round)).ok()) ++refused;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (took.count() > longest) longest = took.count();
  }
  std::printf("game %d: %d saves, longest %.0f ms, refused %d\n", game, saves, longest, refused);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lock_fairness FOLDER [SAVES]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int saves = argc > 2 ? std::atoi(argv[2]) : DefaultSaves;
  for (int game = 0; game < Games; ++game) {
    if (fork() == 0) {
      Play(folder, game, saves);
      _exit(0);
    }
  }
  int status = 0;
  while (wait(&status) > 0) {
  }
  return 0;
}
