// What the player has found out about the current maze, for the map: the cells stood on, the steps
// taken and the length of the shortest route. Reset by every build; returning to the start keeps it.
#pragma once

#include <optional>
#include <vector>

#include "world/world.h"

namespace orvane {

struct Exploration {
  std::vector<bool> stoodOn = std::vector<bool>(GridCells, false);
  int steps = 0;                     // steps that moved the player, and the step onto the goal
  bool finished = false;             // the goal or staircase was reached: the count stands
  std::optional<int> shortestRoute;  // start cell to goal, cell by cell; none without a goal
};

// A fresh record for a maze just built: the player stands on its start cell.
void StartExploring(Exploration& e, const World& w);

// The player moved onto `cell` by a step.
void NoteStep(Exploration& e, const Vec4& cell);

// The player stood somewhere without stepping (back at the start): remembered, but not a step.
void NoteStandingOn(Exploration& e, const Vec4& cell);

// A step onto the goal or the staircase: it counts, and the count stands from then on.
void NoteGoalReached(Exploration& e);

bool HasStoodOn(const Exploration& e, const Vec4& cell);

// Seen from somewhere the player stood: that cell or one next to it along the maze's axes.
bool HasSeen(const Exploration& e, const World& w, const Vec4& cell);

}  // namespace orvane
