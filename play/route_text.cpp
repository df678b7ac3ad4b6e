/*
 * Formats the step count, adding the shortest route in brackets only when the exploration has one.
 */
#include "play/route_text.h"

namespace orvane {

std::string RouteText(const Exploration& e) {
  std::string text = "歩数 " + std::to_string(e.steps);
  if (e.shortestRoute) text += "（最短 " + std::to_string(*e.shortestRoute) + "）";
  return text;
}

}  // namespace orvane
