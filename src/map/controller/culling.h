// Hides what lies far outside the view. What is hidden goes on acting, and can be tapped.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// The base of the level extras that are hidden off the view like the island's other objects.
class CulledExtra : public Instance {};

void cull_island(Game& game);

}  // namespace oozeholm
