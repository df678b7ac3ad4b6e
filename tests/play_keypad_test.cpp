#include <gtest/gtest.h>

#include "play/keypad.h"

namespace orvane {
namespace {

TEST(PlayKeypad, EveryKeypadDigitPlainAndModified) {
  using T = TurnId;
  const std::optional<Move> None;
  const Move Forward = StepDirection::Forward, Back = StepDirection::Back;
  struct Row {
    int digit;
    std::optional<Move> plain, modified;
  };
  const Row rows[] = {
      {0, Back, T::OutOfFourth},         {1, None, None},
      {2, T::Down, T::DownIntoFourth},   {3, None, None},
      {4, T::Left, T::LeftIntoFourth},   {5, Forward, T::IntoFourth},
      {6, T::Right, T::RightIntoFourth}, {7, T::RollLeft, T::RollLeft},
      {8, T::Up, T::UpIntoFourth},       {9, T::RollRight, T::RollRight},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(KeypadMove(r.digit, false), r.plain) << "keypad " << r.digit;
    EXPECT_EQ(KeypadMove(r.digit, true), r.modified) << "keypad " << r.digit;
  }
  // The turn table's order is the buttons' order: keypad 4 is turn 0, Shift+2 turn 11.
  EXPECT_EQ(TurnIndex(T::Left), 0);
  EXPECT_EQ(TurnIndex(T::OutOfFourth), 5);
  EXPECT_EQ(TurnIndex(T::DownIntoFourth), 11);
}

TEST(PlayKeypad, AnythingButADigitDoesNothing) {
  for (bool modifier : {false, true})
    for (int digit : {-1, 10, 48, 96, 65535}) EXPECT_EQ(KeypadMove(digit, modifier), std::nullopt) << digit;
}

}  // namespace
}  // namespace orvane
