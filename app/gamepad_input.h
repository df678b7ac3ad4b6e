// Reads the controllers and hands their moves and commands to the game window, as keys are handed
// to it. Standing still with no controller attached it costs no wake-up of its own: it looks for a
// newly attached one on the window's clock tick. While one is attached it looks every
// `PadPollMs`.
#pragma once

#include <QObject>
#include <QTimer>

#include "platform/gamepad.h"
#include "play/gamepad_map.h"

namespace orvane {

class GameWindow;

inline constexpr int PadPollMs = 16;  // about a frame: a press shows as soon as a key's would

class GamepadInput : public QObject {
 public:
  GamepadInput(Gamepads& pads, GameWindow& window);
  // Takes what the controllers did since the last look and hands it on.
  void PollNow();
  bool Polling() const { return timer_.isActive(); }

 private:
  Gamepads& pads_;
  GameWindow& window_;
  PadReading reading_;
  QTimer timer_{this};
};

}  // namespace orvane
