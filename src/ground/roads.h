// What follows from the road cells: the roads' winding course, their pieces and the armies' spots.
#pragma once

#include <string_view>

#include "ground/island_ground.h"

namespace oozeholm {

/// A straight bit of a line.
struct Stretch {
  Point from;
  Point to;

  double distance_to(Point point) const;
  Box box() const;
};

struct RoadPieceSpot {
  std::string_view type_name;
  Point corner;
};

/// The middle lines of all roads, with the cells' steps rounded off.
std::vector<Stretch> road_course(const IslandGround& ground);

/// Where an army stands on a road cell: in the middle, or toward the inside of a bend.
Point road_spot(const IslandGround& ground, Cell cell);
/// The spots of the road cells that lie beside no centre.
std::vector<Point> marker_spots(const IslandGround& ground);

std::vector<RoadPieceSpot> road_pieces(const IslandGround& ground);

}  // namespace oozeholm
