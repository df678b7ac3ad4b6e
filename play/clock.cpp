#include "play/clock.h"

#include <cmath>
#include <limits>

namespace orvane {

std::string MinutesSeconds(int32_t w) {
  const std::string seconds = "0" + std::to_string(w % 60);
  return std::to_string(w / 60) + ":" + seconds.substr(seconds.size() - 2);
}

std::string ClockText(double elapsedSeconds) {
  // Out-of-range readings (none a real clock gives) are held at the ends instead of overflowing.
  constexpr double Low = std::numeric_limits<int32_t>::min();
  constexpr double High = std::numeric_limits<int32_t>::max();
  const double whole = std::trunc(elapsedSeconds);
  if (std::isnan(whole)) return MinutesSeconds(0);
  return MinutesSeconds(static_cast<int32_t>(whole < Low ? Low : (whole > High ? High : whole)));
}

}  // namespace orvane
