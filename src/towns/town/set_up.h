// What a town does in its first frame, once its maker has filled in its record.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// On a campaign island this also makes the town's links and the points for the rivals' armies.
void set_up(Game& game, Town& town);

}  // namespace oozeholm
