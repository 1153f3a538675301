// Turns the description of an island's ground into its tile layers and its instances' places.
#pragma once

#include <memory>

#include "ground/roads.h"
#include "ground/woods.h"

namespace oozeholm {

class Room;
class TileLayers;
struct Mural;

/// Whatever of the ground becomes an instance.
struct GroundSpots {
  std::vector<TreeSpot> trees;
  std::vector<Point> markers;
  std::vector<Box> obstacles;
  std::vector<RoadPieceSpot> road_pieces;
  std::vector<Point> bubbles;
  std::vector<Point> craters;
  std::vector<std::shared_ptr<const Mural>> surf;
};

/// The same ground and the same random numbers give the same island, on every build.
GroundSpots paint_ground(const IslandGround& ground, Random& random, TileLayers& tiles);

/// Creates all but the trees and the markers, which belong to the towns.
void create_scenery(Room& room, const GroundSpots& spots);

}  // namespace oozeholm
