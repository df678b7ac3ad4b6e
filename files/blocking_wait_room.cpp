/*
 * Waits with poll until the descriptor is readable or the limit passes, working out the time left
 * again after each signal-interrupted call, so signals never stretch the wait past its deadline.
 */
#include "files/blocking_wait_room.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace orvane {

WaitRoom::Outcome BlockingWaitRoom::WaitToRead(int descriptor, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    // Rounded up so the wait never ends early; a deadline already past becomes a zero timeout, one
    // last check.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd watched{descriptor, POLLIN, 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    if (ready > 0) return Outcome::Ready;
    // Any poll error other than an interruption also ends as a timeout.
    if (ready == 0 || errno != EINTR) return Outcome::TimedOut;
  }
}

}  // namespace orvane
