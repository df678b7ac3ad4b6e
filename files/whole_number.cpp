#include "files/whole_number.h"

namespace orvane {

std::optional<int16_t> ParseInt16(std::string_view text) {
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  int32_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    if (v > 32768) return std::nullopt;
  }
  if (negative) v = -v;
  if (v < -32768 || v > 32767) return std::nullopt;
  return static_cast<int16_t>(v);
}

}  // namespace orvane
