// Which clans take part, and which territory each starts in.
#pragma once

#include <vector>

#include "core/clan.h"

namespace oozeholm {

class Random;

/// The owner of each territory in turn: one for the player, one for each rival, the rest grey.
std::vector<Clan> choose_owners(int territories, int totalfactions, Random& random);

}  // namespace oozeholm
