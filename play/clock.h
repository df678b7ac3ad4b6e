// Time texts: minutes (unbounded), ":" and two-digit seconds.
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// m:ss from whole seconds, e.g. 75 -> "1:15", 6000 -> "100:00". The seconds are the last two
// characters of "0" and w mod 60, so a negative time (a stored record from a race across
// midnight) still prints as it always did, e.g. -5 -> "0:-5".
std::string MinutesSeconds(int32_t wholeSeconds);

// The clock label's text for an elapsed time: truncated to whole seconds first.
std::string ClockText(double elapsedSeconds);

}  // namespace orvane
