// The moves the player made in this maze, newest last, so that they can be taken back one by one.
// A bump moves nothing and is not kept; returning to the start or a new maze forgets them all.
#pragma once

#include <vector>

#include "play/moves.h"

namespace orvane {

struct UndoTrail {
  std::vector<Move> moves;
  bool undoHeld = false;  // an undo waits behind the running animation, in place of a move
};

}  // namespace orvane
