// The gamepad port over SDL2's game controllers: any controller SDL has a mapping for, hot-plugged
// or attached from the start. SDL is loaded at run time (the game links none of it) and its
// controller part started in the constructor, which may run on another thread than Poll; from
// then on one thread at a time calls it. Without the library, or where SDL cannot start its
// controllers, there are simply never any controllers.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gamepad.h"

struct _SDL_GameController;

namespace orvane {

struct GamepadCalls;

// SDL2's runtime library, as the Debian package libsdl2-2.0-0 installs it.
inline constexpr const char* SdlLibraryName = "libSDL2-2.0.so.0";

class SdlGamepads : public Gamepads {
 public:
  explicit SdlGamepads(const char* library = SdlLibraryName);
  ~SdlGamepads() override;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  std::vector<PadEvent> Poll() override;
  int Attached() const override { return static_cast<int>(open_.size()); }
  // Whether SDL's controllers started: false without the library or with one lacking a call.
  bool Started() const { return calls_ != nullptr; }
  // Why not, in the system's words; empty when they started.
  const std::string& Failure() const { return failure_; }

 private:
  void Open(int deviceIndex, std::vector<PadEvent>& events);
  void Close(int32_t pad, std::vector<PadEvent>& events);

  std::unique_ptr<const GamepadCalls> calls_;
  std::string failure_;
  std::vector<std::pair<int32_t, _SDL_GameController*>> open_;  // by SDL's instance id
};

}  // namespace orvane
