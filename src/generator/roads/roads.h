// Lays an island's roads: from each town to its plots, and between neighbouring towns.
#pragma once

#include "generator/draft.h"
#include "generator/island_plan.h"
#include "generator/layout.h"

namespace oozeholm {

class Random;

/// Afterwards roads join every town and plot to every other.
void lay_roads(Draft& draft, const std::vector<TownPlan>& towns, std::span<const TownRoad> roads,
               Random& random);

}  // namespace oozeholm
