// The gamepad port: what the attached game controllers did since the last look, as plain events.
// Buttons and axes are named by where they sit on a common controller (A at the bottom of the
// four face buttons), whatever the controller prints on them.
#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

enum class PadButton : int8_t {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};

// The left stick's two axes run from -32768 to 32767, negative to the left and up; a trigger
// from 0 (let go) to 32767 (pulled all the way).
enum class PadAxis : int8_t { LeftX, LeftY, LeftTrigger, RightTrigger };
inline constexpr int PadAxisMax = 32767;

enum class PadEventKind : int8_t { Attached, Detached, ButtonDown, ButtonUp, AxisMoved };

struct PadEvent {
  PadEventKind kind = PadEventKind::Attached;
  int32_t pad = 0;  // which controller: an id that stays the same while it is attached
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  int32_t value = 0;  // the axis's new position
  bool operator==(const PadEvent&) const = default;
};

class Gamepads {
 public:
  virtual ~Gamepads() = default;
  // What happened since the last call, oldest first: controllers attached or taken away, buttons
  // pressed and let go, axes moved. Controllers attached before the first call come first.
  virtual std::vector<PadEvent> Poll() = 0;
  // How many controllers are attached, as of the last Poll.
  virtual int Attached() const = 0;
};

}  // namespace orvane
