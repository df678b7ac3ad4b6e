/*
 * Tries every turn of the table on a copy of the world, lets the renderer mark what that view
 * shows, and counts the route's unseen cells among them.
 */
#include "play/look_hint.h"

namespace orvane {

std::optional<LookHint> BestLook(const World& w, const Exploration& e, const PlannedRoute& route,
                                 const StillViewShows& shows, std::vector<uint8_t>& scratch) {
  if (route.unseenOnWay.empty() || e.turnsHere >= LooksPerCell) return std::nullopt;
  // Resized only when its size is wrong, so later calls reuse the buffer.
  if (scratch.size() != static_cast<size_t>(GridCells)) scratch.assign(GridCells, 0);
  std::vector<int> wanted;
  for (const Vec4& cell : route.unseenOnWay) wanted.push_back(CellIndex(cell[0], cell[1], cell[2], cell[3]));
  // Only the wanted cells are read, so only they are cleared before each view.
  World turned = w;
  std::optional<LookHint> best;
  for (int k = 0; k < TurnCount; ++k) {
    turned.facing = Turned(w, w.facing, k);
    for (int i : wanted) scratch[i] = 0;
    shows(turned, scratch);
    int count = 0;
    for (int i : wanted) count += scratch[i] != 0;
    // Strict greater-than keeps the earliest turn on a tie.
    if (count >= CellsWorthALook && (!best || count > best->unseenCells)) best = LookHint{TurnAt(k), count};
  }
  return best;
}

}  // namespace orvane
