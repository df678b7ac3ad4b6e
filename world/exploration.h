// What the player has found out about the current maze, for the map: the cells stood on, the cells
// the view showed, the steps taken, the length of the shortest route and the player's own marks.
// Reset by every build; returning to the start keeps it. Nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/world.h"

namespace orvane {

struct Exploration {
  std::vector<bool> stoodOn = std::vector<bool>(GridCells, false);
  // The cell stood on now had been stood on before this stay: what lies beside it was known already.
  bool cameBack = false;
  int turnsHere = 0;  // quarter turns made since the player came to the cell stood on now
  // Cells the view has drawn, by linear index, 1 once shown: the renderer writes them as it walks.
  std::vector<uint8_t> shown = std::vector<uint8_t>(GridCells, 0);
  int shownCells = 0;  // how many of them, as last counted (ShownCount)
  unsigned maze = 0;   // counts the mazes explored: a new one is a new record even where all else matches
  std::vector<bool> marked = std::vector<bool>(GridCells, false);  // the player's marks
  int marks = 0;                                                   // how many cells are marked
  int steps = 0;                     // steps that moved the player, and the step onto the goal
  bool finished = false;             // the goal or staircase was reached: the count stands
  Vec4 start{};                      // the maze's start cell
  bool routeFound = false;           // shortestRoute is worked out for this maze
  std::optional<int> shortestRoute;  // start cell to goal, cell by cell; none without a goal
  std::optional<Vec4> goal;          // the goal or staircase; none in a figure
};

// A fresh record for a maze just built, with its goal (if any): the player stands on its start cell.
// The shortest route is left for FindShortestRoute, so that the maze's first frame does not wait
// for it.
void StartExploring(Exploration& e, const World& w, const std::optional<Vec4>& goal);

// Works out the shortest route of the maze the record was started on, once.
void FindShortestRoute(Exploration& e, const World& w);

// The player moved onto `cell` by a step.
void NoteStep(Exploration& e, const Vec4& cell);

// The player stood somewhere without stepping (back at the start): remembered, but not a step.
void NoteStandingOn(Exploration& e, const Vec4& cell);

// A quarter turn in place.
void NoteTurn(Exploration& e);

// A step onto the goal or the staircase: it counts, and the count stands from then on.
void NoteGoalReached(Exploration& e);

bool HasStoodOn(const Exploration& e, const Vec4& cell);

// A mark on a cell of the maze's box, or off again; cells outside the box take none.
void ToggleMark(Exploration& e, const World& w, const Vec4& cell);
bool IsMarked(const Exploration& e, const Vec4& cell);

// Seen: the view has shown it, or the player stood on it or next to it along the maze's axes (the
// fourth direction is never drawn, so its two neighbours are known only that way).
bool HasSeen(const Exploration& e, const World& w, const Vec4& cell);

// Whether the view has shown the cell.
bool WasShown(const Exploration& e, const Vec4& cell);

// What the player knows of a cell: nothing yet, seen (shown by the view or next to where the player
// stood), or stood on.
enum class Knowledge { Unknown, Seen, Visited };
Knowledge KnowledgeOf(const Exploration& e, const World& w, const Vec4& cell);

// What the player knew of a cell before standing where they stand now (`here`, the cell last noted
// as stood on): being next to `here` counts only when the player came back to it, so a neighbour
// first known by stepping beside it is still Unknown, and one known from an earlier stay is Seen.
Knowledge KnowledgeBefore(const Exploration& e, const World& w, const Vec4& cell, const Vec4& here);

// Counts the cells the view has shown into shownCells; true when there are more than before (the
// map has something new to draw).
bool CountShown(Exploration& e);

}  // namespace orvane
