// Where the trees of the tree zones stand.
#pragma once

#include "ground/island_ground.h"

namespace oozeholm {

class Random;

struct TreeSpot {
  Point foot;
  int zone = 0;
};

/// In staggered rows, with a gap here and there and room around every centre.
std::vector<TreeSpot> tree_spots(const IslandGround& ground, Random& random);

}  // namespace oozeholm
