// The game window's wait for another running game's lock: an event loop of its own, so every
// window keeps painting (and the clock ticking) while the game's thread waits. Keys, clicks and
// closes meant for the windows are held off meanwhile, as a box holds them off: the game is in the
// middle of a command. A close asked for during the wait happens when it ends. The pointer shows
// the hourglass.
#pragma once

#include "platform/wait_room.h"

class QEventLoop;

namespace orvane {

class QtWaitRoom : public WaitRoom {
 public:
  Outcome WaitToRead(int descriptor, std::chrono::milliseconds limit) override;
  // The program is ending: the wait now running ends, every later one ends at once, and nothing is
  // held off any more.
  void StopWaiting();
  bool Stopped() const { return stopped_; }

 private:
  QEventLoop* running_ = nullptr;
  bool stopped_ = false;
};

}  // namespace orvane
