// How a rival town turns its clan's coins into units.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// Fills an army of the clan in the territory, or raises a new one. Without an income of resources
/// the town keeps to the units that cost none.
void recruit(Game& game, Town& town, bool resource_income);

}  // namespace oozeholm
