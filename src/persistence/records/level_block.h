// The one record of what no object on the map carries: points, coins, goal counters and cards.
#pragma once

#include "map/controller/map_controller.h"
#include "persistence/record.h"

namespace oozeholm {

std::size_t level_block_width(int level);
void level_block_fields(Game& game, Record& record, MapController& map);

/// Counts each clan's cards and armies.
void settle_level_block(Game& game, MapController& map, const Record& record);

}  // namespace oozeholm
