// Feeds arbitrary progress files to the loader, as files on disk. A file that loads must describe a
// floor the game can start (floor >= 1, start cell on the even lattice, a proper orientation) and
// survive a write and read; anything else must give a new tower, with the file kept aside whole
// under the name the message gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "flow/player_words.h"
#include "flow/tower_file.h"
#include "testkit/temp_folder.h"
#include "world/world.h"

namespace {

void CheckLoaded(const orvane::TowerProgress& p) {
  using namespace orvane;
  if (p.floor < 1) std::abort();
  for (int32_t c : p.start.cell)
    if (c < BoxLow || c > BoxHigh || c % 2 != 0) std::abort();
  if (!IsProperSignedPermutation(p.start.facing)) std::abort();
  const TowerLoad again = ParseTower(FormatTower(p));
  if (again.status != TowerLoadStatus::Loaded || again.progress != p) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // One folder a process, removed at exit; scripts/fuzz.sh removes what a crashed run leaves.
  static const TempFolder scratch("orvane-tower-fuzz-");
  scratch.Write("tower", bytes);
  const TowerLoad load = LoadTower(scratch.File("tower"));
  if (load.status == TowerLoadStatus::Loaded) {
    CheckLoaded(load.progress);
    if (!load.keptAs.empty() || ParseTower(bytes).status != TowerLoadStatus::Loaded) std::abort();
    return 0;
  }
  // A regular file the fuzzer wrote is always read: damaged, never missing or unreadable.
  if (load.status != TowerLoadStatus::Damaged) std::abort();
  if (load.progress != NewTowerProgress() || scratch.Exists("tower") || scratch.Read("tower.bad") != bytes)
    std::abort();
  const SourceTexts japanese;
  const std::string message = Words(japanese).TowerDamagedText(scratch.File("tower"), load.keptAs, load.keepFailure);
  if (message.find("「tower.bad」") == std::string::npos) std::abort();
  std::filesystem::remove(scratch.Path() / "tower.bad");
  return 0;
}
