// When an island continues from its world save, and when it starts afresh.
#pragma once

#include "map/controller/map_controller.h"

namespace oozeholm {

/// What the map's controller needs to save its island and to bring it back.
IslandHooks island_hooks();

}  // namespace oozeholm
