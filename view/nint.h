// Rounding as the renderers need it (to the nearest integer, halves to the even neighbour), and signs.
#pragma once

#include <cmath>
#include <cstdint>

namespace orvane {

// Adding and removing 1.5 * 2^52 rounds a double to an integer in the default rounding mode
// (to nearest, ties to even), exactly for |x| < 2^51, without the library call that nearbyint
// costs in the ray walk. Compilers keep the pair of operations unless told to break IEEE rules.
constexpr double RoundingShift = 6755399441055744.0;  // 1.5 * 2^52
inline double NintD(double x) {
  if (!(std::fabs(x) < 2251799813685248.0)) return std::nearbyint(x);
  return (x + RoundingShift) - RoundingShift;
}

inline int32_t Nint32(double x) { return static_cast<int32_t>(NintD(x)); }

// -1, 0 or 1.
constexpr int SignOf(int32_t v) { return (v > 0) - (v < 0); }

}  // namespace orvane
