// The map window's status line: steps taken and the shortest route.
#pragma once

#include <string>

#include "world/exploration.h"

namespace orvane {

// "歩数 N（最短 M）"; a maze without a goal has no route, and shows the steps alone.
std::string RouteText(const Exploration& e);

}  // namespace orvane
