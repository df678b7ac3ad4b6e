// The SDL calls the gamepad adapter makes, as pointers into the library loaded at run time.
#pragma once

#include <SDL.h>

namespace orvane {

struct GamepadCalls {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_PollEvent) pollEvent;
  decltype(&SDL_IsGameController) isGameController;
  decltype(&SDL_GameControllerOpen) open;
  decltype(&SDL_GameControllerClose) close;
  decltype(&SDL_GameControllerGetJoystick) joystickOf;
  decltype(&SDL_JoystickInstanceID) instanceOf;
};

}  // namespace orvane
