// What a town does for itself in every frame: the player's drip, a rival's clamp and recall.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

void keep_up(Game& game, Town& town);

}  // namespace oozeholm
