// Everything of an island that is neither road nor clearing, as boxes for the path grid.
#pragma once

#include <span>

#include "ground/roads.h"

namespace oozeholm {

std::vector<Box> obstacles_of(const IslandGround& ground, std::span<const Stretch> roads);

}  // namespace oozeholm
