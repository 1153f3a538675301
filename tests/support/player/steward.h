// The test player's economy: what each town builds, and who works where.
#pragma once

namespace oozeholm {

class Hands;
struct Ambitions;

/// Visits every town of the player, and gives the orders that are due.
void manage_towns(Hands& hands, const Ambitions& ambitions);

}  // namespace oozeholm
