// Keeps the mix from clipping, however many effects sound at once.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace oozeholm {

/// Turns the gain down at once when a sample would exceed the ceiling, and slowly back up.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95F;

  void process(std::span<float> samples) {
    for (float& sample : samples) {
      gain_ += (1 - gain_) * kRecoveryPerSample;
      if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
      sample *= gain_;
    }
  }

 private:
  static constexpr float kRecoveryPerSample = 1.0F / 30000;  // a third of a second, in stereo

  float gain_ = 1;
};

}  // namespace oozeholm
