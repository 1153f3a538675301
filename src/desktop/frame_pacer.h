// Says when each frame is due, for a steady rate that never races to catch up.
#pragma once

#include <algorithm>
#include <chrono>

#include "platform/screen.h"

namespace oozeholm {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame =
      Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  /// Time lost in a stall stays lost.
  Clock::time_point next_frame(Clock::time_point now) {
    return due_ = std::max(due_ + kFrame, now);
  }

 private:
  Clock::time_point due_;
};

}  // namespace oozeholm
