// Ways the player already knows to lead nowhere: the open cells beyond a neighbour, as far as the
// player has seen them, close up without the goal and without a cell still unknown next to them.
#pragma once

#include "world/exploration.h"
#include "world/world.h"

namespace orvane {

// Whether everything reachable from `start` without passing through `from` is known, open cells
// and walls alike, and holds no goal: a way in that only leads back out. Unknown cells anywhere
// along it mean it may go on, so the answer is then no.
bool KnownDeadEnd(const World& w, const Exploration& e, const Vec4& from, const Vec4& start);

}  // namespace orvane
