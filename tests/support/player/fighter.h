// The test player on the battlefield: cards, Begin, and the coins that the fallen drop.
#pragma once

namespace oozeholm {

class Hands;

/// From the battlefield's first frame until the island is back. Throws if the battle does not end.
void fight_battle(Hands& hands);

}  // namespace oozeholm
