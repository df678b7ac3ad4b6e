// The way to the goal a player can plan from what the screen shows: every wall they have seen blocks,
// every cell they have not seen may be open, unless no route of the shortest route's length (the
// status line shows it) can pass it. Among ways of one length the one with the fewest cells not yet
// seen wins. Its first steps are the ways worth trying: never into a dead end the map already shows,
// round a blocked way rather than straight at the goal, and back out of a part that cannot hold the
// shortest route.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "play/surroundings.h"
#include "world/exploration.h"

namespace orvane {

struct PlannedRoute {
  std::optional<int> cells;  // the length of the shortest such way; none when the map rules out every way
  std::array<bool, ViewDirectionCount> firstStep{};  // by ViewDirection: the neighbours it may start with
  // The cells not yet seen that lie on some way of that length from the player: what is worth
  // looking at before walking.
  std::vector<Vec4> unseenOnWay;
};

PlannedRoute PlanTowardGoal(const World& w, const Exploration& e, const Vec4& goal);

}  // namespace orvane
