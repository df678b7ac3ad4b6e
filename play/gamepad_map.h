// What the controller's buttons and stick do in the game: the d-pad or left stick turns, A steps
// forward and B back, the shoulders roll, a held trigger (either) makes the turns and steps their
// fourth-axis turns (as Shift does on the keyboard), Y opens the map, X marks, Back returns to the
// start and Start answers the open box. Pure: events in, the game's moves and commands out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gamepad.h"
#include "play/moves.h"

namespace orvane {

enum class PadCommand : int8_t { Map, Mark, ReturnToStart, Answer };
using PadOrder = std::variant<Move, PadCommand>;

// The stick counts as pushed past half way along its stronger axis, and as back in the middle
// once both axes are inside a quarter: a push makes one turn, however long it is held, and the
// wobble of a stick let go makes none.
inline constexpr int32_t StickPushedAt = PadAxisMax / 2;
inline constexpr int32_t StickCentredWithin = PadAxisMax / 4;
// A trigger is held past half way and let go below a quarter.
inline constexpr int32_t TriggerHeldAt = PadAxisMax / 2;
inline constexpr int32_t TriggerLetGoBelow = PadAxisMax / 4;

enum class StickWay : int8_t { Left, Right, Up, Down };

// What the reading remembers of one controller: where its stick is and which push it made, and
// which triggers are held.
struct PadHeld {
  int32_t pad = 0;
  int32_t stickX = 0, stickY = 0;
  std::optional<StickWay> push;  // the push under way, turned already
  bool leftTrigger = false, rightTrigger = false;
};

struct PadReading {
  std::vector<PadHeld> pads;  // the controllers that sent anything since they were attached
};

// The move or command an event makes, if any; a controller taken away is forgotten, so nothing it
// held (a trigger, a push) lasts.
std::optional<PadOrder> ReadPadEvent(PadReading& reading, const PadEvent& event);

// The control that makes a move, for the tooltips and the help: a button (the d-pad's for the
// turns, which the stick makes too), with a trigger held or not. Every move has one.
struct PadControl {
  PadButton button = PadButton::A;
  bool withTrigger = false;
  bool operator==(const PadControl&) const = default;
};
PadControl PadControlForMove(const Move& move);

// How the help and the tooltips name a control: "A", "LB", "←", "LT/RT+A".
std::string PadControlName(const PadControl& control);

}  // namespace orvane
