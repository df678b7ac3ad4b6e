// The way into each neighbour from every facing, its keys, and taking a move back.
#include <gtest/gtest.h>

#include <set>

#include "play/motion.h"
#include "play/neighbour_moves.h"
#include "testkit/maze_rig.h"

namespace orvane {
namespace {

// Every facing the twelve turns reach from the start: all 192 of the four-dimensional ones.
std::vector<Mat4> AllFacings(const World& w) {
  std::vector<Mat4> found{w.facing};
  std::set<Mat4> seen{w.facing};
  for (size_t i = 0; i < found.size(); ++i)
    for (int k = 0; k < TurnCount; ++k) {
      const Mat4 next = Turned(w, found[i], k);
      if (seen.insert(next).second) found.push_back(next);
    }
  return found;
}

// A 4-D world with every cell around the player open.
World OpenWorld() {
  MazeRig rig;
  FillShellAndOpenBox(rig.w);
  rig.w.dimension = Dimension::Four;
  rig.w.position = {10, 10, 10, 10};
  return rig.w;
}

void Apply(World& w, const Move& move) {
  if (const auto* step = std::get_if<StepDirection>(&move)) PlanStep(w, *step, AnimationSetting::Off());
  else PlanTurn(w, std::get<TurnId>(move), AnimationSetting::Off());
}

TEST(NeighbourMoves, EveryWayIsReachedFromEveryFacingByAtMostATurnAndAStep) {
  World w = OpenWorld();
  const std::vector<Mat4> facings = AllFacings(w);
  ASSERT_EQ(facings.size(), 192u);
  for (const Mat4& facing : facings) {
    for (int d = 0; d < ViewDirectionCount; ++d) {
      w.facing = facing;  // one world, put back each time: copying its grid would be most of the test
      w.position = {10, 10, 10, 10};
      const Neighbour n = Surroundings(w)[d];
      const std::vector<Move> moves = MovesToNeighbour(w, n.direction);
      ASSERT_FALSE(moves.empty());
      ASSERT_LE(moves.size(), 2u);
      for (const Move& m : moves) Apply(w, m);
      EXPECT_EQ(w.position, n.cell) << static_cast<int>(n.direction);
    }
  }
}

TEST(NeighbourMoves, KeysAreTheKeysInForce) {
  World w = OpenWorld();
  w.facing = IdentityDir();
  KeyBindings rebound = DefaultKeyBindings();
  rebound[KeyAction::Forward] = "I";
  rebound[KeyAction::Back] = "K";
  rebound[KeyAction::Left] = "J";
  const struct {
    ViewDirection direction;
    std::vector<std::string> defaults, rebound;
  } cases[] = {
      {ViewDirection::Forward, {"W"}, {"I"}},
      {ViewDirection::Back, {"S"}, {"K"}},
      {ViewDirection::Left, {"A", "W"}, {"J", "I"}},
      {ViewDirection::Right, {"D", "W"}, {"D", "I"}},
      {ViewDirection::Up, {"R", "W"}, {"R", "I"}},
      {ViewDirection::Down, {"F", "W"}, {"F", "I"}},
      // The fourth direction's two ways: the turns of the forward key and of the back key, with Shift.
      {ViewDirection::FourthPlus, {"Shift+W", "W"}, {"Shift+I", "I"}},
      {ViewDirection::FourthMinus, {"Shift+S", "W"}, {"Shift+K", "I"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeysToNeighbour(w, c.direction, DefaultKeyBindings()), c.defaults) << static_cast<int>(c.direction);
    EXPECT_EQ(KeysToNeighbour(w, c.direction, rebound), c.rebound) << static_cast<int>(c.direction);
  }
}

TEST(NeighbourMoves, EveryMoveIsTakenBackByItsReverse) {
  World w = OpenWorld();
  const std::vector<Mat4> facings = AllFacings(w);
  std::vector<Move> moves{StepDirection::Forward, StepDirection::Back};
  for (int k = 0; k < TurnCount; ++k) moves.push_back(TurnAt(k));
  for (size_t f = 0; f < facings.size(); f += 7) {
    for (const Move& m : moves) {
      w.facing = facings[f];
      w.position = {10, 10, 10, 10};
      Apply(w, m);
      Apply(w, ReverseOf(w, m));
      EXPECT_EQ(w.position, (Vec4{10, 10, 10, 10}));
      EXPECT_EQ(w.facing, facings[f]);
    }
  }
}

}  // namespace
}  // namespace orvane
