// The controller's buttons and stick as the game's moves and commands: a table a button, the
// trigger's fourth-axis turns, the stick's dead zone and one turn a push.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "play/gamepad_map.h"

namespace orvane {
namespace {

using T = TurnId;
const Move Forward = StepDirection::Forward, Back = StepDirection::Back;

PadEvent Down(PadButton b, int32_t pad = 0) { return {PadEventKind::ButtonDown, pad, b}; }
PadEvent Up(PadButton b, int32_t pad = 0) { return {PadEventKind::ButtonUp, pad, b}; }
PadEvent Axis(PadAxis a, int32_t value, int32_t pad = 0) { return {PadEventKind::AxisMoved, pad, {}, a, value}; }
PadEvent Gone(int32_t pad = 0) { return {PadEventKind::Detached, pad}; }

// What a run of events makes, in order (events that make nothing leave nothing).
std::vector<PadOrder> Read(PadReading& reading, const std::vector<PadEvent>& events) {
  std::vector<PadOrder> made;
  for (const PadEvent& e : events)
    if (auto order = ReadPadEvent(reading, e)) made.push_back(*order);
  return made;
}

TEST(PlayGamepadMap, EveryButtonAloneAndWithEitherTriggerHeld) {
  struct Row {
    PadButton button;
    PadOrder plain, withTrigger;
  };
  const Row rows[] = {
      {PadButton::DpadLeft, T::Left, T::LeftIntoFourth},
      {PadButton::DpadRight, T::Right, T::RightIntoFourth},
      {PadButton::DpadUp, T::Up, T::UpIntoFourth},
      {PadButton::DpadDown, T::Down, T::DownIntoFourth},
      {PadButton::A, Forward, T::IntoFourth},
      {PadButton::B, Back, T::OutOfFourth},
      {PadButton::LeftShoulder, T::RollLeft, T::RollLeft},
      {PadButton::RightShoulder, T::RollRight, T::RollRight},
      {PadButton::Y, PadCommand::Map, PadCommand::Map},
      {PadButton::X, PadCommand::Mark, PadCommand::Mark},
      {PadButton::Back, PadCommand::ReturnToStart, PadCommand::ReturnToStart},
      {PadButton::Start, PadCommand::Answer, PadCommand::Answer},
  };
  for (const Row& r : rows) {
    const int b = static_cast<int>(r.button);
    PadReading reading;
    EXPECT_EQ(Read(reading, {Down(r.button), Up(r.button)}), std::vector{r.plain}) << "button " << b;
    for (PadAxis trigger : {PadAxis::LeftTrigger, PadAxis::RightTrigger}) {
      EXPECT_EQ(Read(reading, {Axis(trigger, PadAxisMax), Down(r.button)}), std::vector{r.withTrigger}) << b;
      // Let go, the button is plain again.
      EXPECT_EQ(Read(reading, {Axis(trigger, 0), Down(r.button)}), std::vector{r.plain}) << "button " << b;
    }
  }
}

TEST(PlayGamepadMap, EachStickWayTurnsOncePerPush) {
  struct Row {
    PadAxis axis;
    int32_t value;
    Move plain, withTrigger;
  };
  const Row rows[] = {{PadAxis::LeftX, -PadAxisMax - 1, T::Left, T::LeftIntoFourth},
                      {PadAxis::LeftX, PadAxisMax, T::Right, T::RightIntoFourth},
                      {PadAxis::LeftY, -PadAxisMax - 1, T::Up, T::UpIntoFourth},
                      {PadAxis::LeftY, PadAxisMax, T::Down, T::DownIntoFourth}};
  for (const Row& r : rows) {
    PadReading reading;
    const int32_t half = r.value / 2, sign = r.value < 0 ? -1 : 1;
    // Past half way turns; further on, back to a third and out again is the same push.
    EXPECT_EQ(
        Read(reading, {Axis(r.axis, half), Axis(r.axis, r.value), Axis(r.axis, r.value / 3), Axis(r.axis, r.value)}),
        std::vector<PadOrder>{r.plain})
        << r.value;
    // Back inside a quarter ends the push: the next push turns again, with the trigger its fourth.
    EXPECT_EQ(Read(reading, {Axis(r.axis, sign * (StickCentredWithin - 1)), Axis(PadAxis::RightTrigger, PadAxisMax),
                             Axis(r.axis, r.value)}),
              std::vector<PadOrder>{r.withTrigger})
        << r.value;
  }
}

TEST(PlayGamepadMap, TheDeadZoneAndTheStrongerAxis) {
  PadReading reading;
  // Short of half way, in any direction, nothing turns.
  EXPECT_TRUE(Read(reading, {Axis(PadAxis::LeftX, StickPushedAt - 1), Axis(PadAxis::LeftY, -(StickPushedAt - 1)),
                             Axis(PadAxis::LeftX, -(StickPushedAt - 1))})
                  .empty());
  // Diagonally, the stronger axis names the way.
  EXPECT_EQ(Read(reading, {Axis(PadAxis::LeftY, -PadAxisMax)}), std::vector<PadOrder>{T::Up});
  // Swinging round to the other axis without coming back to the middle is the same push.
  EXPECT_TRUE(
      Read(reading, {Axis(PadAxis::LeftX, PadAxisMax), Axis(PadAxis::LeftY, 0), Axis(PadAxis::LeftY, PadAxisMax)})
          .empty());
}

TEST(PlayGamepadMap, ATriggerIsHeldPastHalfAndLetGoBelowAQuarter) {
  PadReading reading;
  EXPECT_EQ(Read(reading, {Axis(PadAxis::LeftTrigger, TriggerHeldAt - 1), Down(PadButton::A)}),
            std::vector<PadOrder>{Forward});
  EXPECT_EQ(Read(reading, {Axis(PadAxis::LeftTrigger, TriggerHeldAt), Axis(PadAxis::LeftTrigger, TriggerLetGoBelow),
                           Down(PadButton::A)}),
            std::vector<PadOrder>{T::IntoFourth});
  // One trigger let go while the other is held: still held.
  EXPECT_EQ(Read(reading, {Axis(PadAxis::RightTrigger, PadAxisMax), Axis(PadAxis::LeftTrigger, 0), Down(PadButton::B)}),
            std::vector<PadOrder>{T::OutOfFourth});
  EXPECT_EQ(Read(reading, {Axis(PadAxis::RightTrigger, TriggerLetGoBelow - 1), Down(PadButton::B)}),
            std::vector<PadOrder>{Back});
}

// A controller taken away mid-push with its trigger held leaves nothing behind; two controllers
// keep their own triggers and sticks.
TEST(PlayGamepadMap, ControllersAreApartAndATakenAwayOneIsForgotten) {
  PadReading reading;
  EXPECT_EQ(Read(reading, {Axis(PadAxis::LeftTrigger, PadAxisMax, 1), Axis(PadAxis::LeftX, PadAxisMax, 1),
                           Down(PadButton::DpadUp, 2), Axis(PadAxis::LeftX, PadAxisMax, 2)}),
            (std::vector<PadOrder>{T::RightIntoFourth, T::Up, T::Right}));
  EXPECT_EQ(Read(reading, {Gone(1), Down(PadButton::A, 1), Axis(PadAxis::LeftX, PadAxisMax, 1)}),
            (std::vector<PadOrder>{Forward, T::Right}));
  EXPECT_EQ(reading.pads.size(), 2u);
  Read(reading, {Gone(1), Gone(2), Gone(3)});
  EXPECT_TRUE(reading.pads.empty());
}

// Every move has its own control, and pressing it makes that move: the tooltips and the help name
// what really works.
TEST(PlayGamepadMap, EveryMoveHasTheControlThatMakesIt) {
  std::vector<Move> moves{Forward, Back};
  for (int k = 0; k < TurnCount; ++k) moves.push_back(TurnAt(k));
  std::set<std::string> names;
  for (const Move& move : moves) {
    const PadControl control = PadControlForMove(move);
    PadReading reading;
    if (control.withTrigger) Read(reading, {Axis(PadAxis::LeftTrigger, PadAxisMax)});
    EXPECT_EQ(Read(reading, {Down(control.button)}), std::vector<PadOrder>{move}) << PadControlName(control);
    names.insert(PadControlName(control));
  }
  EXPECT_EQ(names.size(), moves.size());
  EXPECT_EQ(PadControlName(PadControlForMove(T::IntoFourth)), "LT/RT+A");
  EXPECT_EQ(PadControlName(PadControlForMove(T::RollLeft)), "LB");
  EXPECT_EQ(PadControlName(PadControlForMove(T::Left)), "←");
}

}  // namespace
}  // namespace orvane
