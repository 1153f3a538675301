// What makes the terrain look like itself: crags on ridges, tufts and flowers, shells and reefs.
#pragma once

#include "ground/island_ground.h"

namespace oozeholm {

class Landscape;
class Random;
class TileLayers;

void lay_ground_cover(const IslandGround& ground, const Landscape& landscape, Random& random,
                      TileLayers& tiles);

}  // namespace oozeholm
