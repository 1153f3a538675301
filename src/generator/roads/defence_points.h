// Picks the places on a territory's roads at which the rival clans post their armies.
#pragma once

#include "generator/draft.h"

namespace oozeholm {

class Random;

/// Three road cells, or as many as are fit for it.
std::vector<Cell> choose_defence_points(const Draft& draft, int territory, Random& random);

}  // namespace oozeholm
