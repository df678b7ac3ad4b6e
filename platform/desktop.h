// Small desktop services: shell open, modal boxes, clock, beep.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document or link with the desktop's handler; never through a command line. When the
  // desktop cannot (no handler, a local document missing, or an opener that starts and then gives
  // up), `failed` is called: at once, or later from the event loop.
  virtual void Open(const std::string& target, std::function<void()> failed) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual bool YesNo(const std::string& caption, const std::string& text) = 0;
  // Returns the typed text, or an empty text when cancelled.
  virtual std::string Input(const std::string& prompt, const std::string& title) = 0;
  virtual void Message(const std::string& caption, const std::string& text) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;          // monotonic seconds
  virtual uint64_t SeedTicks() = 0;  // a wall-clock reading for seeding practice mazes
};

class SystemBeep {
 public:
  virtual ~SystemBeep() = default;
  virtual void Beep() = 0;
};

}  // namespace orvane
