// The layers that show each territory: in five clans' colours, selected, and offered as a partner.
#pragma once

#include <memory>

#include "ground/island_ground.h"

namespace oozeholm {

class Landscape;
class TileLayers;

/// Every layer is left visible, for the territory's town to choose among them.
void lay_borders(const IslandGround& ground, const std::shared_ptr<const Landscape>& landscape,
                 TileLayers& tiles);

}  // namespace oozeholm
