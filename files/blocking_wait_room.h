// The wait of a program without a window (tests, tools, fuzz targets): the thread just sleeps
// until the descriptor can be read or the time is up.
#pragma once

#include "platform/wait_room.h"

namespace orvane {

class BlockingWaitRoom : public WaitRoom {
 public:
  Outcome WaitToRead(int descriptor, std::chrono::milliseconds limit) override;
};

}  // namespace orvane
