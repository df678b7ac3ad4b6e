#include "world/random.h"

namespace orvane {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Keeps floor seeds apart from clock seeds.
constexpr uint64_t FloorSalt = 0x4F7276616E65544Full;

}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix64(seed);
}

void Random::SeedFloor(int floor) { Seed(FloorSalt ^ static_cast<uint64_t>(static_cast<int64_t>(floor))); }

void Random::SeedClock(uint64_t clockTicks) { Seed(clockTicks); }

uint64_t Random::NextBits() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double Random::Next() {
  ++draws_;
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

}  // namespace orvane
