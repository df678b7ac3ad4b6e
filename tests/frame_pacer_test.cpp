// Frame pacing by the steady clock: frame k is due k/60 s after the first, each frame has its own
// moment (none shown twice, none skipped when woken on time), and a late wake skips ahead.
#include <gtest/gtest.h>

#include "app/frame_pacer.h"

namespace orvane {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

TEST(FramePacer, FrameKIsDueKSixtiethsAfterTheFirst) {
  const Clock::time_point t0{std::chrono::seconds(100)};
  FramePacer pacer;
  pacer.Start(t0);
  struct Case {
    int64_t micros;
    size_t due;
  };
  for (const Case& c : {Case{-5000, 0}, Case{0, 0}, Case{16666, 0}, Case{16667, 1}, Case{33334, 2}, Case{1049999, 62},
                        Case{1050000, 63}, Case{1066667, 64}, Case{2000000, 120}})
    EXPECT_EQ(pacer.DueAt(t0 + microseconds(c.micros)), c.due) << c.micros << " us";
}

TEST(FramePacer, WakingAtEachDueTimeShowsEveryFrameOnce) {
  const Clock::time_point t0{std::chrono::seconds(7)};
  for (double scale : {1.0, 0.01}) {
    FramePacer pacer;
    pacer.SetTimeScale(scale);
    pacer.Start(t0);
    for (size_t k = 0; k < 400; ++k) {
      const Clock::time_point due = pacer.DueTime(k);
      EXPECT_EQ(pacer.DueAt(due), k) << "scale " << scale;
      if (k > 0) {
        EXPECT_LT(pacer.DueAt(due - microseconds(1)), k);
      }
    }
    const double step = std::chrono::duration<double>(pacer.DueTime(64) - t0).count();
    EXPECT_NEAR(step, 64 / 60.0 * scale, 1e-6);
  }
}

}  // namespace
}  // namespace orvane
