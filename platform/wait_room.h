// Waiting for another running game that holds a shared file's lock. The game's own thread must
// never stand still for that, or its window would freeze: a wait is spent here. A window keeps
// painting meanwhile and takes no input, and a termination signal ends the wait at once.
#pragma once

#include <chrono>

namespace orvane {

class WaitRoom {
 public:
  enum class Outcome { Ready, TimedOut, Ending };
  virtual ~WaitRoom() = default;
  // Ready once `descriptor` can be read, TimedOut when `limit` passed first, Ending when the program
  // has been asked to end (then at once, for every later wait too).
  virtual Outcome WaitToRead(int descriptor, std::chrono::milliseconds limit) = 0;
};

}  // namespace orvane
