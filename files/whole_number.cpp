/*
 * Trims blanks and tabs and takes one optional sign, then accumulates digits in a 32-bit value;
 * the int16 range is checked only after the sign is applied.
 */
#include "files/whole_number.h"

#include <limits>

namespace orvane {

std::optional<int16_t> ParseInt16(std::string_view text) {
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  constexpr int32_t Lowest = std::numeric_limits<int16_t>::min(), Highest = std::numeric_limits<int16_t>::max();
  int32_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Bounding by 32768 lets "-32768" through, while "32768" still fails the final range check.
    if (v > -Lowest) return std::nullopt;  // stops a long run of digits early
  }
  if (negative) v = -v;
  if (v < Lowest || v > Highest) return std::nullopt;
  return static_cast<int16_t>(v);
}

}  // namespace orvane
