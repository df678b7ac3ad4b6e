/*
 * Turns controller events into the game's moves and commands through three constant tables: d-pad
 * turns, move buttons and command buttons. Per-controller state lives in PadReading and is created
 * on a controller's first button or axis event. Each ReadPadEvent call updates that state and may
 * return one order. The same tables are read backwards by PadControlForMove, so the help and the
 * tooltips name the controls the events actually use.
 */
#include "play/gamepad_map.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvane {
namespace {

// The four ways of the d-pad and the stick: their plain turn and their fourth-axis turn.
struct WayTurns {
  PadButton dpad;
  TurnId plain;
  TurnId fourth;
};
// TurnsOf indexes this by StickWay's value, so its rows must stay in StickWay's order: Left,
// Right, Up, Down.
constexpr std::array<WayTurns, 4> Ways = {{{PadButton::DpadLeft, TurnId::Left, TurnId::LeftIntoFourth},
                                           {PadButton::DpadRight, TurnId::Right, TurnId::RightIntoFourth},
                                           {PadButton::DpadUp, TurnId::Up, TurnId::UpIntoFourth},
                                           {PadButton::DpadDown, TurnId::Down, TurnId::DownIntoFourth}}};
const WayTurns& TurnsOf(StickWay way) { return Ways[static_cast<size_t>(way)]; }

// The moves of the other buttons: alone, and with a trigger held.
struct ButtonMoves {
  PadButton button;
  Move plain;
  Move fourth;
};
constexpr std::array<ButtonMoves, 4> MoveButtons = {
    {{PadButton::A, StepDirection::Forward, TurnId::IntoFourth},
     {PadButton::B, StepDirection::Back, TurnId::OutOfFourth},
     {PadButton::LeftShoulder, TurnId::RollLeft, TurnId::RollLeft},  // a roll has no fourth-axis turn
     {PadButton::RightShoulder, TurnId::RollRight, TurnId::RollRight}}};

struct ButtonCommand {
  PadButton button;
  PadCommand command;
};
constexpr std::array<ButtonCommand, 4> CommandButtons = {{{PadButton::Y, PadCommand::Map},
                                                          {PadButton::X, PadCommand::Mark},
                                                          {PadButton::Back, PadCommand::ReturnToStart},
                                                          {PadButton::Start, PadCommand::Answer}}};

// Finds the controller's entry or appends a fresh one; the reference stays valid until the next
// append or erase on pads.
PadHeld& HeldOf(PadReading& reading, int32_t pad) {
  auto it = std::find_if(reading.pads.begin(), reading.pads.end(), [pad](const PadHeld& h) { return h.pad == pad; });
  if (it != reading.pads.end()) return *it;
  PadHeld fresh;
  fresh.pad = pad;
  reading.pads.push_back(fresh);
  return reading.pads.back();
}

bool TriggerHeld(const PadHeld& held) { return held.leftTrigger || held.rightTrigger; }

Move TurnFor(const WayTurns& way, const PadHeld& held) { return TriggerHeld(held) ? way.fourth : way.plain; }

// Checked in table order; a button found in no table (e.g. a stick click) gives no order. A
// trigger held at the moment of the press picks the fourth-axis move.
std::optional<PadOrder> Pressed(const PadHeld& held, PadButton button) {
  for (const WayTurns& way : Ways)
    if (way.dpad == button) return TurnFor(way, held);
  for (const ButtonMoves& b : MoveButtons)
    if (b.button == button) return TriggerHeld(held) ? b.fourth : b.plain;
  for (const ButtonCommand& c : CommandButtons)
    if (c.button == button) return c.command;
  return std::nullopt;
}

// The stick's way while pushed past half way along its stronger axis; none nearer the middle.
std::optional<StickWay> PushedWay(int32_t x, int32_t y) {
  const int32_t ax = std::abs(x), ay = std::abs(y);
  if (std::max(ax, ay) < StickPushedAt) return std::nullopt;
  // On a tie the horizontal axis wins: with |x| equal to |y| the push counts as Left or Right.
  if (ax >= ay) return x < 0 ? StickWay::Left : StickWay::Right;
  return y < 0 ? StickWay::Up : StickWay::Down;
}

std::optional<PadOrder> StickMoved(PadHeld& held, PadAxis axis, int32_t value) {
  (axis == PadAxis::LeftX ? held.stickX : held.stickY) = value;
  // Hysteresis: once a push has turned, nothing more happens until both axes fall inside a
  // quarter, and a fresh push then needs half again. Pushed right past half it turns once; easing
  // back to a third keeps push set with no new turn; dropping below a quarter on both axes clears
  // it.
  if (held.push) {
    if (std::abs(held.stickX) < StickCentredWithin && std::abs(held.stickY) < StickCentredWithin) held.push.reset();
    return std::nullopt;  // one turn a push
  }
  held.push = PushedWay(held.stickX, held.stickY);
  if (!held.push) return std::nullopt;
  // The turn uses the trigger state held right now, so a trigger squeezed before the push gives
  // the fourth-axis turn.
  return TurnFor(TurnsOf(*held.push), held);
}

void TriggerMoved(bool& held, int32_t value) {
  // Between a quarter and a half the trigger keeps whatever state it had, so a trigger resting
  // near half does not flicker.
  if (value >= TriggerHeldAt) held = true;
  else if (value < TriggerLetGoBelow) held = false;
}

}  // namespace

std::optional<PadOrder> ReadPadEvent(PadReading& reading, const PadEvent& event) {
  switch (event.kind) {
    case PadEventKind::Attached: return std::nullopt;
    case PadEventKind::Detached:
      // The whole entry goes, so a later event from that pad number starts with centred stick and
      // released triggers.
      std::erase_if(reading.pads, [&](const PadHeld& h) { return h.pad == event.pad; });
      return std::nullopt;
    // Orders fire on press only; releases change nothing.
    case PadEventKind::ButtonUp: return std::nullopt;
    case PadEventKind::ButtonDown: return Pressed(HeldOf(reading, event.pad), event.button);
    case PadEventKind::AxisMoved: break;
  }
  PadHeld& held = HeldOf(reading, event.pad);
  switch (event.axis) {
    case PadAxis::LeftX:
    case PadAxis::LeftY: return StickMoved(held, event.axis, event.value);
    case PadAxis::LeftTrigger: TriggerMoved(held.leftTrigger, event.value); break;
    case PadAxis::RightTrigger: TriggerMoved(held.rightTrigger, event.value); break;
  }
  return std::nullopt;
}

// MoveButtons is searched first and, within a row, plain before fourth, so a roll (plain and
// fourth alike) maps to its shoulder without a trigger.
PadControl PadControlForMove(const Move& move) {
  for (const ButtonMoves& b : MoveButtons) {
    if (b.plain == move) return {b.button, false};
    if (b.fourth == move) return {b.button, true};
  }
  for (const WayTurns& way : Ways) {
    if (Move{way.plain} == move) return {way.dpad, false};
    if (Move{way.fourth} == move) return {way.dpad, true};
  }
  return {};  // not reached: the tables hold all fourteen moves
}

std::string PadControlName(const PadControl& control) {
  static constexpr std::array<const char*, 12> Names = {"A",  "B",  "X", "Y", "Back", "Start",
                                                        "LB", "RB", "↑", "↓", "←",    "→"};
  // Names is indexed by PadButton's value, so its twelve entries must follow that enum's order.
  const std::string name = Names[static_cast<size_t>(control.button)];
  // With a trigger, e.g. A gives "LT/RT+A".
  return control.withTrigger ? "LT/RT+" + name : name;
}

}  // namespace orvane
