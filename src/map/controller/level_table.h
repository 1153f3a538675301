// What each island starts with: army caps, coins, cards, goals and the reach of its paths.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

class Game;
class MapController;

/// The values of a clan that has no part in the level stay as they were.
void apply_level_table(Game& game, MapController& map, int level);

/// The part of the room in which paths can be found.
Box path_grid_area(int level, Size room);

}  // namespace oozeholm
