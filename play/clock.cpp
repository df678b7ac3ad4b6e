#include "play/clock.h"

#include <cmath>

namespace orvane {

std::string MinutesSeconds(int32_t w) {
  const int32_t seconds = w % 60;
  std::string s = std::to_string(w / 60) + ":";
  if (seconds >= 0 && seconds < 10) s += "0";
  return s + std::to_string(seconds);
}

std::string ClockText(double elapsedSeconds) {
  return MinutesSeconds(static_cast<int32_t>(std::trunc(elapsedSeconds)));
}

}  // namespace orvane
