// The way to the goal a player can plan from what the map shows: every wall they have seen blocks,
// every cell they have not seen may be open. Its first steps are the ways worth trying: never into a
// dead end the map already shows, and in a maze with loops round the side that looks shortest rather
// than straight at the goal.
#pragma once

#include <array>
#include <optional>

#include "play/surroundings.h"
#include "world/exploration.h"

namespace orvane {

struct PlannedRoute {
  std::optional<int> cells;  // the length of the shortest such way; none when the map rules out every way
  std::array<bool, ViewDirectionCount> firstStep{};  // by ViewDirection: the neighbours it may start with
};

PlannedRoute PlanTowardGoal(const World& w, const Exploration& e, const Vec4& goal);

}  // namespace orvane
