// How the player gets into each neighbour from the present facing, and how a move is taken back:
// pure answers over the world's turn table, for the map's figure of the neighbours and for undo.
#pragma once

#include <string>
#include <vector>

#include "play/key_bindings.h"
#include "play/moves.h"
#include "play/surroundings.h"
#include "world/world.h"

namespace orvane {

// The moves that take the player into the neighbour that way: a step forward or back, else the
// one quarter turn that brings that way forward, then a step forward.
std::vector<Move> MovesToNeighbour(const World& w, ViewDirection direction);

// The main keyboard's keys of those moves, with the keys in force: {"A", "W"}, {"Shift+S", "W"}.
std::vector<std::string> KeysToNeighbour(const World& w, ViewDirection direction, const KeyBindings& keys);

// The move that undoes `done`, made from the pose `done` left: the other step, or the quarter turn
// that brings the facing back.
Move ReverseOf(const World& w, const Move& done);

}  // namespace orvane
