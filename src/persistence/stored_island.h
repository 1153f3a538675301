// When an island continues from its world save, and when it starts afresh.
#pragma once

#include "map/controller/map_controller.h"

namespace oozeholm {

/// What the map's controller needs to save its island and to bring it back.
IslandHooks campaign_island_hooks();
/// The same for a Conquest island, whose settings are read, or written for a new island, at once:
/// they give the size and the clan count that the island is made with.
IslandHooks conquest_island_hooks(Game& game);

}  // namespace oozeholm
