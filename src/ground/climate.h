// The colours of each climate.
#pragma once

#include "ground/island_ground.h"
#include "platform/sprite.h"

namespace oozeholm {

struct ClimateLook {
  Palette plants;  ///< Its name is the climate's, and picks the plants that grow only there.
  Palette rocks;
  Colour deep_sea, sea, shallows;
  Colour wet_sand, sand;
  Colour bank;  ///< The earth under the turf's edge.
  Colour shade, grass, sunlit;
  Colour scree;
  Colour road_edge, road;
};

const ClimateLook& look_of(Climate climate);

}  // namespace oozeholm
