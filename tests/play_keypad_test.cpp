#include <gtest/gtest.h>

#include "play/keypad.h"

namespace orvane {
namespace {

bool Same(KeyAction a, KeyAction b) { return a.kind == b.kind && a.index == b.index; }

TEST(PlayKeypad, EveryKeypadDigitPlainAndModified) {
  constexpr auto None = KeyAction::None, Step = KeyAction::Step, Turn = KeyAction::Turn;
  struct Row { int digit; KeyAction plain, modified; };
  const Row rows[] = {
      {0, {Step, 1}, {Turn, 5}},  {1, {None, 0}, {None, 0}},  {2, {Turn, 3}, {Turn, 11}},
      {3, {None, 0}, {None, 0}},  {4, {Turn, 0}, {Turn, 8}},  {5, {Step, 0}, {Turn, 4}},
      {6, {Turn, 1}, {Turn, 9}},  {7, {Turn, 6}, {Turn, 6}},  {8, {Turn, 2}, {Turn, 10}},
      {9, {Turn, 7}, {Turn, 7}},
  };
  for (const Row& r : rows) {
    const int32_t code = 96 + r.digit;
    EXPECT_TRUE(Same(KeyDispatch(code, 0), r.plain)) << "keypad " << r.digit;
    for (int32_t mask : {1, 2, 4, 3, 7})
      EXPECT_TRUE(Same(KeyDispatch(code, mask), r.modified)) << "keypad " << r.digit << " mask " << mask;
  }
}

TEST(PlayKeypad, OtherKeysDoNothing) {
  for (int32_t mask : {0, 1, 2}) {
    for (int32_t code = 48; code <= 57; ++code)   // main-row digits
      EXPECT_EQ(KeyDispatch(code, mask).kind, KeyAction::None) << code;
    for (int32_t code : {0, 95, 106, 116, 117, 65535})
      EXPECT_EQ(KeyDispatch(code, mask).kind, KeyAction::None) << code;
  }
}

}  // namespace
}  // namespace orvane
