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
  // Next uniform value in [0, 1).
  double Next();
  uint64_t NextBits();
  // Values drawn since this source was made (seeding does not reset it).
  uint64_t Draws() const { return draws_; }

 private:
  void Seed(uint64_t seed);
  uint64_t s_[4]{1, 2, 3, 4};
  uint64_t draws_ = 0;
};

}  // namespace orvane
