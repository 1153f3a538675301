// Smooth unevenness that depends only on the place, and so is the same in every patch of a picture.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

/// From about -1 to 1, with humps `span` pixels apart. Each span gives a pattern of its own.
double noise(Point point, int span);

}  // namespace oozeholm
