#include "app/gamepad_input.h"

#include "app/game_window.h"

namespace orvane {

GamepadInput::GamepadInput(Gamepads& pads, GameWindow& window) : pads_(pads), window_(window) {
  timer_.setInterval(PadPollMs);
  connect(&timer_, &QTimer::timeout, this, &GamepadInput::PollNow);
  connect(&window_, &GameWindow::secondPassed, this, [this] {
    if (!timer_.isActive()) PollNow();  // a controller attached since the last tick
  });
  PollNow();  // the controllers attached from the start
}

void GamepadInput::PollNow() {
  // A command may open a box, whose event loop polls again inside this call: the events of this
  // look are taken first, so none is read twice.
  for (const PadEvent& event : pads_.Poll())
    if (const auto order = ReadPadEvent(reading_, event)) window_.Obey(*order);
  const bool attached = pads_.Attached() > 0;
  if (attached && !timer_.isActive()) timer_.start();
  if (!attached) timer_.stop();
  window_.SetGamepadAttached(attached);
}

}  // namespace orvane
