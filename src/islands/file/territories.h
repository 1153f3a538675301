// Shares a campaign island's land out among its territories, and marks them with their cells.
#pragma once

#include <span>

#include "islands/island_records.h"

namespace oozeholm {

/// Every cell of the main island goes to the territory whose claim is nearest over land.
void share_out_land(IslandGround& ground, std::span<const TerritoryCellRecord> claims);

/// Exactly `count` of them: along the borders with other territories first, then evenly over the
/// rest. Throws when the territory is too small.
std::vector<TerritoryCellRecord> spread_territory_cells(const IslandGround& ground, int territory,
                                                        int count);

}  // namespace oozeholm
