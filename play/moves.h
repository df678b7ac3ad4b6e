// What the player can do in the maze: a step forward or back, or one of twelve quarter turns.
#pragma once

#include <cstdint>
#include <variant>

namespace orvane {

enum class StepDirection : int8_t { Forward, Back };

// The quarter turns, in the order of the turn table and of the panel's buttons. "Fourth" is the
// view direction that is never drawn.
enum class TurnId : int8_t {
  Left,             // "左(4)"      xy
  Right,            // "右(6)"      xy
  Up,               // "上(8)"      xz
  Down,             // "下(2)"      xz
  IntoFourth,       // "奥未(S5)"   xw: forward turns into the fourth direction
  OutOfFourth,      // "奥過(S0)"   xw: the fourth direction turns into forward
  RollLeft,         // "左振(7)"    yz
  RollRight,        // "右振(9)"    yz
  LeftIntoFourth,   // "左未(S4)"   yw
  RightIntoFourth,  // "右未(S6)"   yw
  UpIntoFourth,     // "上未(S8)"   zw
  DownIntoFourth,   // "下未(S2)"   zw
};
inline constexpr int TurnCount = 12;
// Turn k of the table (0..11) and back.
constexpr TurnId TurnAt(int k) { return static_cast<TurnId>(k); }
constexpr int TurnIndex(TurnId t) { return static_cast<int>(t); }

using Move = std::variant<StepDirection, TurnId>;

}  // namespace orvane
