// Feeds arbitrary progress files to the reader. A file that loads must describe a floor the game can
// start (floor >= 1, start cell on the even lattice, a proper orientation) and survive a write and
// read; anything else must give a new tower.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "flow/tower_file.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TowerLoad load = ParseTower(text);
  if (load.status == TowerLoadStatus::Missing) std::abort();
  if (load.status == TowerLoadStatus::Damaged) {
    if (load.progress != NewTowerProgress()) std::abort();
    return 0;
  }
  const TowerProgress& p = load.progress;
  if (p.floor < 1) std::abort();
  for (int32_t c : p.start.cell)
    if (c < BoxLow || c > BoxHigh || c % 2 != 0) std::abort();
  if (!IsProperSignedPermutation(p.start.facing)) std::abort();
  const TowerLoad again = ParseTower(FormatTower(p));
  if (again.status != TowerLoadStatus::Loaded || again.progress != p) std::abort();
  return 0;
}
