/*
 * Seeds the generator by stretching one 64-bit value through splitmix64 into the four state words,
 * with floor seeds salted apart from clock readings.
 */
#include "world/random.h"

namespace orvane {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps floor seeds apart from clock seeds.
constexpr uint64_t FloorSalt = 0x4F7276616E65544Full;

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix64 advances seed on every call, so each state word gets a different value.
  for (auto& s : s_) s = SplitMix64(seed);
}

void Random::SeedFloor(int floor) { Seed(FloorSalt ^ static_cast<uint64_t>(static_cast<int64_t>(floor))); }

void Random::SeedClock(uint64_t clockTicks) { Seed(clockTicks); }

}  // namespace orvane
