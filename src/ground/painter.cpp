/*
 * Works out where an island's things stand and what its ground looks like, and later puts the
 * scenery in the room. paint_ground finds the road course first, as the landscape and the
 * obstacles both build on it. It then gathers spots, draws from the one random sequence in a fixed
 * order and fills the tile layers. create_scenery needs only the finished GroundSpots.
 */
#include "ground/painter.h"

#include "ground/layers.h"
#include "ground/look/borders.h"
#include "ground/look/decorations.h"
#include "ground/look/ground_cover.h"
#include "ground/look/landscape.h"
#include "ground/obstacles.h"
#include "ground/path_block.h"
#include "ground/scenery.h"
#include "platform/random.h"
#include "platform/room.h"

namespace oozeholm {
namespace {

constexpr int kSeaCellsPerBubble = 10;
/// Pixels of open water that a fish needs around it.
constexpr double kLeapingRoom = 40;
/// Pixels from the shore.
constexpr double kSurfLines[]{27, 19, 11};

// The chance is drawn before the depth is tested, so the number of draws depends on the sea cells
// alone and not on the shape of the shore. Depths below zero lie out at sea.
std::vector<Point> bubble_spots(const IslandGround& ground, const Landscape& landscape,
                                Random& random) {
  std::vector<Point> spots;
  for (const Cell cell : ground.cells.cells()) {
    if (ground.terrain(cell) == Terrain::kSea && random.chance(1, kSeaCellsPerBubble) &&
        landscape.shore_depth(cell.centre()) < -kLeapingRoom) {
      spots.push_back(cell.centre());
    }
  }
  return spots;
}

}  // namespace

GroundSpots paint_ground(const IslandGround& ground, Random& random, TileLayers& tiles) {
  const std::vector<Stretch> roads = road_course(ground);
  const auto landscape = std::make_shared<const Landscape>(ground, roads);
  const auto mural = [&](std::function<void(MuralPatch&)> paint) {
    // A view that is a little outside the room still shows sea.
    const Box box = Box::from_corner({}, ground.cells.size()).grown(kViewSize.width);
    return std::make_shared<const Mural>(Mural{box, std::move(paint)});
  };

  // Saved games find trees by their place, so the trees draw before anything that is only for show.
  GroundSpots spots;
  spots.trees = tree_spots(ground, random);
  spots.markers = marker_spots(ground);
  spots.obstacles = obstacles_of(ground, roads);
  spots.road_pieces = road_pieces(ground);
  // Decorations and ground cover work on this copy, while bubbles and borders read the ground as
  // it was given.
  IslandGround decorated = ground;
  spots.craters = lay_decorations(decorated, random, tiles);
  spots.bubbles = bubble_spots(ground, *landscape, random);
  for (const double offshore : kSurfLines) {
    // Captures by value: the mural shares ownership of the landscape, which therefore outlives
    // this function, and keeps its own offshore distance.
    spots.surf.push_back(mural([=](MuralPatch& patch) { landscape->paint_surf(patch, offshore); }));
  }

  tiles.set_mural(kTerrainDepth, mural([=](MuralPatch& patch) { landscape->paint(patch); }));
  lay_ground_cover(decorated, *landscape, random, tiles);
  lay_borders(ground, landscape, tiles);
  return spots;
}

void create_scenery(Room& room, const GroundSpots& spots) {
  for (const Box& box : spots.obstacles) {
    room.create<PathBlock>({box.left, box.top}, Size{box.width(), box.height()});
  }
  for (const auto& [name, corner] : spots.road_pieces) room.create<RoadPiece>(corner, name);
  for (const Point spot : spots.bubbles) room.create<BubbleSpawner>(spot);
  for (const Point crater : spots.craters) room.create<VolcanoSmoke>(crater);
  room.create<Surf>({}, spots.surf);
}

}  // namespace oozeholm
