#include <gtest/gtest.h>

#include <vector>

#include "play/key_map.h"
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

// Every keypad key (Num Lock on: digits; off: the arrows and the like), and main keyboard keys of
// the same names, with and without each modifier.
TEST(PlayKeys, KeyTimesModifierTimesNumLock) {
  using T = TurnId;
  using K = GameKey;
  const std::optional<Move> None;
  const Move Forward = StepDirection::Forward, Back = StepDirection::Back;
  struct Row {
    K key;
    bool onKeypad;
    std::optional<Move> plain, shift, ctrlOrAlt;
  };
  const Row rows[] = {
      // Keypad, Num Lock on: Shift, Ctrl and Alt alike turn 5/0/4/6/8/2 into their fourth-axis turns, so
      // whichever modifier a keypad player holds reaches the fourth axis; 7/9 roll either way.
      {K::Digit5, true, Forward, T::IntoFourth, T::IntoFourth},
      {K::Digit0, true, Back, T::OutOfFourth, T::OutOfFourth},
      {K::Digit4, true, T::Left, T::LeftIntoFourth, T::LeftIntoFourth},
      {K::Digit6, true, T::Right, T::RightIntoFourth, T::RightIntoFourth},
      {K::Digit8, true, T::Up, T::UpIntoFourth, T::UpIntoFourth},
      {K::Digit2, true, T::Down, T::DownIntoFourth, T::DownIntoFourth},
      {K::Digit7, true, T::RollLeft, T::RollLeft, T::RollLeft},
      {K::Digit9, true, T::RollRight, T::RollRight, T::RollRight},
      {K::Digit1, true, None, None, None},
      {K::Digit3, true, None, None, None},
      // Keypad, Num Lock off: each key acts as the digit printed on it.
      {K::Clear, true, Forward, T::IntoFourth, T::IntoFourth},
      {K::Insert, true, Back, T::OutOfFourth, T::OutOfFourth},
      {K::Left, true, T::Left, T::LeftIntoFourth, T::LeftIntoFourth},
      {K::Right, true, T::Right, T::RightIntoFourth, T::RightIntoFourth},
      {K::Up, true, T::Up, T::UpIntoFourth, T::UpIntoFourth},
      {K::Down, true, T::Down, T::DownIntoFourth, T::DownIntoFourth},
      {K::Home, true, T::RollLeft, T::RollLeft, T::RollLeft},
      {K::PageUp, true, T::RollRight, T::RollRight, T::RollRight},
      {K::End, true, None, None, None},
      {K::PageDown, true, None, None, None},
      {K::Other, true, None, None, None},
      // Main keyboard: its keys are the player's (KeyBindings), the keypad table has none of them.
      {K::Up, false, None, None, None},
      {K::PageDown, false, None, None, None},
      // The digit row and the main keyboard's Insert, Home, End and Clear do nothing.
      {K::Digit5, false, None, None, None},
      {K::Digit0, false, None, None, None},
      {K::Insert, false, None, None, None},
      {K::Home, false, None, None, None},
      {K::End, false, None, None, None},
      {K::Clear, false, None, None, None},
      {K::Other, false, None, None, None},
  };
  for (const Row& r : rows) {
    const int k = static_cast<int>(r.key);
    EXPECT_EQ(MoveForKey({r.key, r.onKeypad}), r.plain) << "key " << k << " keypad " << r.onKeypad;
    EXPECT_EQ(MoveForKey({r.key, r.onKeypad, true}), r.shift) << "Shift+key " << k << " keypad " << r.onKeypad;
    EXPECT_EQ(MoveForKey({r.key, r.onKeypad, false, true}), r.ctrlOrAlt) << "Ctrl+key " << k;
    EXPECT_EQ(MoveForKey({r.key, r.onKeypad, false, false, true}), r.ctrlOrAlt) << "Alt+key " << k;
    EXPECT_EQ(MoveForKey({r.key, r.onKeypad, true, true}), r.ctrlOrAlt) << "Ctrl+Shift+key " << k;
  }
}

// The tooltips name the keypad key of each button's move: the one that makes it.
TEST(PlayKeys, EveryButtonsMoveHasItsKeypadKey) {
  std::vector<Move> moves{StepDirection::Forward, StepDirection::Back};
  for (int i = 0; i < TurnCount; ++i) moves.push_back(TurnAt(i));
  for (const Move& move : moves) {
    const std::optional<KeypadPress> key = KeypadKeyForMove(move);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(KeypadMove(key->digit, key->modified), move) << key->digit;
  }
  EXPECT_EQ(KeypadKeyForMove(TurnId::IntoFourth), (KeypadPress{5, true}));
  EXPECT_EQ(KeypadKeyForMove(TurnId::RollRight), (KeypadPress{9, false}));  // plain before modified
}

}  // namespace
}  // namespace orvane
