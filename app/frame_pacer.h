// Paces an animation by a steady clock rather than by counting timer ticks: frame k of a move is
// due k / 60 s after its first frame, and each refresh shows the latest frame due. A late tick
// then skips frames instead of stretching the move, and a 64-frame step lasts 64/60 s.
#pragma once

#include <chrono>
#include <cstddef>

namespace orvane {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double FramesPerSecond = 60;

  // The first frame of a move is on screen now.
  void Start(Clock::time_point firstFrame) { start_ = firstFrame; }
  // The latest frame due at `now` (0 before the second frame is due).
  size_t DueAt(Clock::time_point now) const {
    if (now <= start_) return 0;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    return static_cast<size_t>(seconds * FramesPerSecond / timeScale_ + 1e-9);
  }
  // When frame `frame` falls due.
  Clock::time_point DueTime(size_t frame) const {
    const std::chrono::duration<double> offset(static_cast<double>(frame) * timeScale_ / FramesPerSecond);
    return start_ + std::chrono::ceil<Clock::duration>(offset);
  }
  // Tests run moves faster: 0.01 plays a 64-frame step in about 11 ms.
  void SetTimeScale(double scale) { timeScale_ = scale; }
  double TimeScale() const { return timeScale_; }

 private:
  Clock::time_point start_{};
  double timeScale_ = 1.0;
};

}  // namespace orvane
