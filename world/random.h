// The game's random source: xoshiro256** seeded through splitmix64, turned into [0, 1)
// with 53 bits by our own code, so a tower floor is the same on every compiler and machine.
#pragma once

#include <cstdint>

namespace orvane {

class Random {
 public:
  // The same floor always restarts the same sequence, whatever was drawn before.
  void SeedFloor(int floor);
  // Practice: a fresh sequence from a clock reading.
  void SeedClock(uint64_t clockTicks);
  // Next uniform value in [0, 1): the top 53 bits of the next output.
  double Next() {
    ++draws_;
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
  }
  // The same draw as Next() as the whole number m of its value m / 2^53, for exact whole-number
  // work on it (Next() == m * 0x1.0p-53 exactly).
  uint64_t NextTop53() {
    ++draws_;
    return NextBits() >> 11;
  }
  // xoshiro256**.
  uint64_t NextBits() {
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
  // Values drawn since this source was made (seeding does not reset it).
  uint64_t Draws() const { return draws_; }

 private:
  static constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void Seed(uint64_t seed);
  uint64_t s_[4]{1, 2, 3, 4};
  uint64_t draws_ = 0;
};

}  // namespace orvane
