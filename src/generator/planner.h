// Runs the generator's stages in their order.
#pragma once

#include "generator/island_plan.h"
#include "generator/layout.h"

namespace oozeholm {

class Random;

/// A saved game is laid over the island that its seed gives. So whatever changes a draw, or the
/// order of the draws, in any stage ruins every saved Conquest.
IslandPlan plan_island(const IslandLayout& layout, int totalfactions, Random& random);

}  // namespace oozeholm
