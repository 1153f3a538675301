// Small trees, hills, mountains and volcanoes on the free land, and the rocks behind mines.
#pragma once

#include "ground/island_ground.h"

namespace oozeholm {

class Random;
class TileLayers;

/// Gives the craters of the volcanoes.
std::vector<Point> lay_decorations(const IslandGround& ground, Random& random, TileLayers& tiles);

}  // namespace oozeholm
