// A territory and its whole economy passing to another clan.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// The town, its border, plots, mines, buildings and slimes become the clan's, with every slime
/// accounted for. Errands and share trips are settled, and sharing stops in both directions.
void hand_over(Game& game, Town& town, Clan clan);

}  // namespace oozeholm
