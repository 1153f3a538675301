// Small trees, hills, mountains and volcanoes on the free land, and the rocks behind mines.
#pragma once

#include "ground/island_ground.h"

namespace oozeholm {

class Random;
class TileLayers;

/// Turns the cells that they take into clearings, and gives the craters of the volcanoes.
std::vector<Point> lay_decorations(IslandGround& ground, Random& random, TileLayers& tiles);

}  // namespace oozeholm
