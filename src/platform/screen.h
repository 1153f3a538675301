// The size of the picture and the rate at which it is made.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

inline constexpr int kFramesPerSecond = 30;
inline constexpr Size kViewSize{1200, 700};
inline constexpr Point kViewCentre{kViewSize.width / 2, kViewSize.height / 2};

}  // namespace oozeholm
