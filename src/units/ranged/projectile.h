// Stones, arrows, spears and boulders: aimed once, and on their own from then on.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

/// The arrow picks its own target. One shot from a tower flies farther.
void shoot_arrow(Game& game, Clan clan, Point from, bool shotfromabove = false);

}  // namespace oozeholm
