// The turn in place worth making before the next step. The view never shows the fourth view
// axis, and in a four-dimensional maze the way on often runs along it: one key that turns it into
// view can spare a walk into a part that turns out closed. The hint names the turn whose view
// shows the most cells of the planned way that the player has not seen yet.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "play/goal_route.h"
#include "play/moves.h"
#include "world/exploration.h"

namespace orvane {

struct LookHint {
  TurnId turn;
  int unseenCells;  // how many cells of the planned way not seen yet its view shows
};

// Sets to 1 in `shown` (GridCells entries by linear index) the cells a still view of `w` shows,
// with the renderer in use.
using StillViewShows = std::function<void(const World& w, std::vector<uint8_t>& shown)>;

inline constexpr int CellsWorthALook = 2;  // a turn that shows fewer is not worth its key
inline constexpr int LooksPerCell = 2;     // after this many turns in one cell, walk on

// None when the plan holds nothing unseen, when no turn shows CellsWorthALook of it, or once the
// player has turned LooksPerCell times in this cell. Of turns that show as much, the first in the
// turn table's order. `scratch` keeps its buffer from call to call.
std::optional<LookHint> BestLook(const World& w, const Exploration& e, const PlannedRoute& route,
                                 const StillViewShows& shows, std::vector<uint8_t>& scratch);

}  // namespace orvane
