// What lies around towns and plots once the roads are laid: piles of goods, and forests.
#pragma once

#include "generator/draft.h"
#include "generator/island_plan.h"

namespace oozeholm {

class Random;

/// Each town clears two of its corners, by preference free ones, for its food and its resources.
void choose_pile_corners(Draft& draft, std::vector<TownPlan>& towns, Random& random);

/// Grows each tree zone outward from its plot. Two zones never touch.
void grow_forests(Draft& draft, const std::vector<TownPlan>& towns, Random& random);

}  // namespace oozeholm
