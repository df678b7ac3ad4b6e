/*
 * Looks a keypad digit up in one of two ten-entry tables, one for the plain key and one for the
 * key with a modifier; each entry is a move or nothing.
 */
#include "play/keypad.h"

#include <array>
#include <cstddef>

namespace orvane {
namespace {

using Entry = std::optional<Move>;
// Named entries let each table read as a row of moves.
constexpr Entry Nothing = std::nullopt;
constexpr Entry Forward = Move{StepDirection::Forward};
constexpr Entry Back = Move{StepDirection::Back};
constexpr Entry TurnTo(TurnId t) { return Move{t}; }

// Keypad 0..9, plain and with a modifier.
constexpr std::array<Entry, 10> Plain = {Back,
                                         Nothing,
                                         TurnTo(TurnId::Down),
                                         Nothing,
                                         TurnTo(TurnId::Left),
                                         Forward,
                                         TurnTo(TurnId::Right),
                                         TurnTo(TurnId::RollLeft),
                                         TurnTo(TurnId::Up),
                                         TurnTo(TurnId::RollRight)};
// Each modified key turns the same view axis as its plain key, but into the fourth: 4 gives Left,
// modified 4 LeftIntoFourth; 5 and 0 pair forward and back with IntoFourth and OutOfFourth.
constexpr std::array<Entry, 10> Modified = {TurnTo(TurnId::OutOfFourth),     Nothing,
                                            TurnTo(TurnId::DownIntoFourth),  Nothing,
                                            TurnTo(TurnId::LeftIntoFourth),  TurnTo(TurnId::IntoFourth),
                                            TurnTo(TurnId::RightIntoFourth), TurnTo(TurnId::RollLeft),
                                            TurnTo(TurnId::UpIntoFourth),    TurnTo(TurnId::RollRight)};

}  // namespace

std::optional<Move> KeypadMove(int digit, bool modifierHeld) {
  // The range check comes before the index, so a negative digit or one past 9 reads neither table.
  if (digit < 0 || digit > 9) return Nothing;
  return (modifierHeld ? Modified : Plain)[static_cast<size_t>(digit)];
}

}  // namespace orvane
