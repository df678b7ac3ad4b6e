/*
 * Finds the moves into a neighbour by trying every turn of the table on the present facing until
 * one brings that neighbour's way forward. It undoes a move by searching the table in the same way
 * for the turn that restores the facing.
 */
#include "play/neighbour_moves.h"

namespace orvane {
namespace {

// The world direction of a view axis, signed.
Vec4 WorldWay(const Mat4& facing, int viewAxis, int sign) {
  Vec4 way{};
  // Column viewAxis of the facing is that view axis in world terms; a sign of -1 gives the way
  // against it.
  for (int k = 0; k < 4; ++k) way[k] = sign * At(facing, k, viewAxis);
  return way;
}

Vec4 ForwardOf(const Mat4& facing) { return WorldWay(facing, 0, 1); }

}  // namespace

std::vector<Move> MovesToNeighbour(const World& w, ViewDirection direction) {
  if (direction == ViewDirection::Forward) return {StepDirection::Forward};
  if (direction == ViewDirection::Back) return {StepDirection::Back};
  for (const Neighbour& n : Surroundings(w)) {
    if (n.direction != direction) continue;
    const Vec4 target = WorldWay(w.facing, n.viewAxis, n.sign);
    // The first turn in table order whose forward matches is taken; if none matches, the search
    // goes on and may end with no moves.
    for (int k = 0; k < TurnCount; ++k)
      if (ForwardOf(Turned(w, w.facing, k)) == target) return {TurnAt(k), StepDirection::Forward};
  }
  return {};
}

std::vector<std::string> KeysToNeighbour(const World& w, ViewDirection direction, const KeyBindings& keys) {
  std::vector<std::string> out;
  // front() takes the bound key ahead of any arrow or page key.
  for (const Move& move : MovesToNeighbour(w, direction)) out.push_back(MainKeysForMove(keys, move).front());
  return out;
}

Move ReverseOf(const World& w, const Move& done) {
  if (const auto* step = std::get_if<StepDirection>(&done))
    return *step == StepDirection::Forward ? StepDirection::Back : StepDirection::Forward;
  // The turn whose product with `done` leaves any facing as it was: try it on the present one.
  const int turn = TurnIndex(std::get<TurnId>(done));
  for (int k = 0; k < TurnCount; ++k)
    if (Turned(w, Turned(w, w.facing, turn), k) == w.facing) return TurnAt(k);
  // If no turn of the table brings the facing back, `done` itself is returned.
  return done;
}

}  // namespace orvane
