#include "platform/sdl/sdl_gamepads.h"

#include <dlfcn.h>

#include <algorithm>
#include <optional>

#include "platform/sdl/gamepad_calls.h"
#include "platform/sdl/library_symbols.h"

namespace orvane {
namespace {

std::optional<PadButton> PadButtonOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;  // the guide button, the sticks' clicks, paddles: not the game's
  }
}

std::optional<PadAxis> PadAxisOf(uint8_t axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;  // the right stick
  }
}

}  // namespace

SdlGamepads::SdlGamepads(const char* library) {
  // The library stays loaded whatever happens: SDL may hold threads and memory of it to the end.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    failure_ = LoaderFailure();
    return;
  }
  auto c = std::make_unique<GamepadCalls>();
  const bool complete =
      FindCall(handle, "SDL_SetHint", c->setHint) && FindCall(handle, "SDL_InitSubSystem", c->initSubSystem) &&
      FindCall(handle, "SDL_QuitSubSystem", c->quitSubSystem) && FindCall(handle, "SDL_PollEvent", c->pollEvent) &&
      FindCall(handle, "SDL_IsGameController", c->isGameController) &&
      FindCall(handle, "SDL_GameControllerOpen", c->open) && FindCall(handle, "SDL_GameControllerClose", c->close) &&
      FindCall(handle, "SDL_GameControllerGetJoystick", c->joystickOf) &&
      FindCall(handle, "SDL_JoystickInstanceID", c->instanceOf);
  if (!complete) {
    failure_ = LoaderFailure();
    return;
  }
  // SDL would take SIGINT and SIGTERM for an event queue nobody reads for them: the game would run
  // on. SDL makes no window here, so it must not hold controllers back for want of a focused one.
  c->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  c->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (c->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    failure_ = "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed";
    return;
  }
  calls_ = std::move(c);
}

SdlGamepads::~SdlGamepads() {
  if (!calls_) return;
  for (const auto& [pad, controller] : open_) calls_->close(controller);
  calls_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex, std::vector<PadEvent>& events) {
  if (!calls_->isGameController(deviceIndex)) return;
  SDL_GameController* controller = calls_->open(deviceIndex);
  if (controller == nullptr) return;  // gone again before it could be opened
  const int32_t pad = calls_->instanceOf(calls_->joystickOf(controller));
  if (std::any_of(open_.begin(), open_.end(), [pad](const auto& o) { return o.first == pad; })) {
    calls_->close(controller);  // told twice (attached at the start): open already
    return;
  }
  open_.emplace_back(pad, controller);
  events.push_back({PadEventKind::Attached, pad});
}

void SdlGamepads::Close(int32_t pad, std::vector<PadEvent>& events) {
  const auto it = std::find_if(open_.begin(), open_.end(), [pad](const auto& o) { return o.first == pad; });
  if (it == open_.end()) return;
  calls_->close(it->second);
  open_.erase(it);
  events.push_back({PadEventKind::Detached, pad});
}

// Reads the whole queue: the sound side leaves its device events there, nobody else reads it.
std::vector<PadEvent> SdlGamepads::Poll() {
  std::vector<PadEvent> events;
  if (!calls_) return events;
  SDL_Event e;
  while (calls_->pollEvent(&e) == 1) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which, events); break;
      case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which, events); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const auto button = PadButtonOf(e.cbutton.button))
          events.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? PadEventKind::ButtonDown : PadEventKind::ButtonUp,
                            e.cbutton.which, *button});
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (const auto axis = PadAxisOf(e.caxis.axis))
          events.push_back({PadEventKind::AxisMoved, e.caxis.which, PadButton::A, *axis, e.caxis.value});
        break;
      default: break;
    }
  }
  return events;
}

}  // namespace orvane
