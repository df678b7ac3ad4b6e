// Time texts: minutes (unbounded), ":" and two-digit seconds.
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// m:ss from whole seconds, e.g. 75 -> "1:15", 6000 -> "100:00".
std::string MinutesSeconds(int32_t wholeSeconds);

// The clock label's text for an elapsed time: truncated to whole seconds first.
std::string ClockText(double elapsedSeconds);

}  // namespace orvane
