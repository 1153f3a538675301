/*
 * Paints the island from a few signed distances, in pixels, that are above 0 inside a shape. The
 * constructor measures the regions once; the depth methods then blend them with noise, which makes
 * the edges wander. `paint` samples these depths over a patch and lays coats from the bottom up:
 * sea and beach, turf, floors, roads. Colour ramps turn depths into coats, and samples passed as a
 * last argument are a mask that shows a coat only where they are above 0.
 */
#include "ground/look/landscape.h"

#include "ground/noise.h"

namespace oozeholm {
namespace {

constexpr int kSeaReach = 8;    // cells from the land at which the sea is at its deepest
constexpr int kFloorReach = 4;  // cells
// Pixels beyond the land cells.
constexpr double kTurfReach = 6;
constexpr double kBeachWidth = 28;
// Pixels from the middle of a strait. Full beaches would join a near islet to the mainland.
constexpr double kStraitWater = 8;
constexpr double kStraitSand = 14;
constexpr double kStraitRounding = 14;

/// Pixels beyond a forest or a ridge by which its floor has faded.
constexpr double kFloorFade = 44;
constexpr double kBankHeight = 7;
constexpr double kRoadHalfWidth = 10;
constexpr double kTownYard = 50;
constexpr double kPlotYard = 31;
/// Yards are seen from a slant, and so are wider than tall.
constexpr double kYardSlant = 1.35;
/// Pixels from a road's or a yard's edge in which the grass is worn pale.
constexpr double kVerge = 26;

Region region_of(const IslandGround& ground, Terrain terrain) {
  return {ground.cells.cells(), kFloorReach,
          [&](Cell cell) { return ground.terrain(cell) == terrain; }};
}

/// The lesser of two distances, with the crease between them filled in over `rounding` pixels.
double blend_of(double one, double other, double rounding) {
  // At most a quarter of the rounding comes off: two distances of 10 with a rounding of 14 give 10
  // - 196 / 56 = 6.5. Once they differ by the rounding or more, the lesser comes back unchanged.
  const double overlap = std::max(rounding - std::abs(one - other), 0.0);
  return std::min(one, other) - overlap * overlap / (4 * rounding);
}

double beach_width(Point at) { return kBeachWidth + 11 * noise(at, 150) + 5 * noise(at, 61); }

// Away from straits the grass ends about 6 pixels outside the land cells. In a strait it stops 14
// pixels from the middle and the water 8, which leaves 6 pixels of sand between them.
double turf_within(double land_depth, double from_strait, Point at) {
  return blend_of(land_depth + kTurfReach + 9 * noise(at, 117) + 4.5 * noise(at, 43),
                  from_strait - kStraitSand, kStraitRounding);
}

}  // namespace

// The regions are measured here and the ground is not kept, so cells changed afterwards do not
// show; that takes a new Landscape.
Landscape::Landscape(const IslandGround& ground, std::vector<Stretch> roads)
    : look_(look_of(ground.climate)),
      mainland_(ground.cells.cells(), kSeaReach,
                [&](Cell cell) { return is_mainland(ground.terrain(cell)); }),
      islets_(ground.cells.cells(), kSeaReach,
              [&](Cell cell) { return ground.terrain(cell) == Terrain::kIslet; }),
      forests_(region_of(ground, Terrain::kForest)),
      ridges_(region_of(ground, Terrain::kRidge)),
      roads_(std::move(roads)) {
  for (const Cell cell : ground.cells.cells()) {
    const Terrain terrain = ground.terrain(cell);
    if (!is_centre(terrain)) continue;
    yards_.push_back({cell.centre(), terrain == Terrain::kTownCentre ? kTownYard : kPlotYard});
  }
}

Landscape::Depths Landscape::depths_at(Point point) const {
  return {mainland_.depth_at(point), islets_.depth_at(point)};
}

double Landscape::shore_depth(Point point) const {
  const Depths depths = depths_at(point);
  return blend_of(depths.land() + beach_width(point), std::abs(depths.from_strait()) - kStraitWater,
                  kStraitRounding);
}

double Landscape::turf_depth(Point point) const {
  const Depths depths = depths_at(point);
  return turf_within(depths.land(), std::abs(depths.from_strait()), point);
}

double Landscape::mainland_turf_depth(Point point) const {
  const Depths depths = depths_at(point);
  // Unlike in `turf_depth`, the sign of `from_strait` is kept: on the islets' side it is below 0
  // and pulls the result below 0 too.
  return turf_within(depths.mainland, depths.from_strait(), point);
}

void Landscape::paint(MuralPatch& patch) const {
  const Samples shore = patch.sample([&](Point at) { return shore_depth(at); });
  // A patch that lies 56 pixels or more inland is left to the grass, and one that lies wholly in
  // the water needs no coats beyond these.
  if (std::ranges::min(shore) < 2 * kBeachWidth) paint_sea_and_beach(patch, shore);
  if (std::ranges::max(shore) < 0) return;
  const Samples turf = patch.sample([&](Point at) { return turf_depth(at); });
  paint_turf(patch, turf);
  paint_floors(patch, turf);
  paint_roads(patch, shore);
}

void Landscape::paint_sea_and_beach(MuralPatch& patch, const Samples& shore) const {
  const Samples depths = patch.sample([&](Point at) {
    return std::max(shore_depth(at), -170.0) + 13 * noise(at, 96) +
           26 * noise({at.x, at.y * 1.8}, 330);
  });
  patch.coat(depths, {{-215, look_.deep_sea}, {-70, look_.sea}});
  // Two stops at one depth make a hard step, here from 0 to 0.12 at -112, while stops at different
  // depths fade into each other.
  patch.coat(depths, {{-112, look_.shallows, 0},
                      {-112, look_.shallows, 0.12},
                      {-52, look_.shallows, 0.2},
                      {-52, look_.shallows, 0.42},
                      {0, look_.shallows, 0.7}});
  patch.coat(shore, {{-34, look_.shallows, 0},
                     {-12, look_.shallows},
                     {-4, kWhite, 0.55},
                     {-4, kWhite},
                     {0, kWhite},
                     {0, look_.wet_sand},
                     {6, look_.wet_sand},
                     {9, look_.sand}});
  // The turf's shape, moved 7 pixels down and 1 to the right. The turf is painted over it
  // afterwards, so it shows only as a strip along the lower edges.
  const Samples bank = patch.sample([&](Point at) {
    return turf_depth(at - Point{1, kBankHeight});
  });
  patch.coat(bank,
             {{-5, look_.bank, 0}, {0, look_.bank, 0.3}, {0, look_.bank}, {7, look_.road_edge}});
}

void Landscape::paint_turf(MuralPatch& patch, const Samples& turf) const {
  patch.coat(turf, {{0, look_.shade, 0}, {0, look_.shade}, {3, look_.shade}, {3, look_.grass}});
  const Samples swell = patch.sample([](Point at) {
    const Point slanted{at.x, at.y * 1.6};
    return 70 * noise(slanted, 340) + 22 * noise(slanted, 110) + 5 * noise(slanted, 41);
  });
  patch.coat(swell,
             {{-60, look_.shade, 0.7},
              {-20, look_.shade, 0.5},
              {-20, look_.shade, 0.16},
              {0, look_.shade, 0},
              {22, look_.sunlit, 0.15},
              {22, look_.sunlit, 0.65},
              {60, look_.sunlit, 0.85}},
             &turf);
}

void Landscape::paint_floors(MuralPatch& patch, const Samples& turf) const {
  const auto paint_floor = [&](const Region& region, Ramp ramp) {
    // The ridge ramp starts at -36 and the noise adds at most about 7, so nothing shows beyond 44.
    // A wider ramp needs a larger `kFloorFade`, or the floor would break off at the edges of
    // patches.
    if (!region.comes_within(kFloorFade, patch.box())) return;
    patch.coat(patch.sample([&](Point at) { return region.depth_at(at) + 6 * noise(at, 47); }),
               ramp, &turf);
  };
  const Colour moss = rgb(0x3f7a4a);
  paint_floor(forests_, {{-30, moss, 0}, {-9, moss, 0.12}, {-9, moss, 0.26}, {30, moss, 0.5}});
  paint_floor(ridges_, {{-36, look_.scree, 0},
                        {-16, look_.scree, 0.4},
                        {-16, look_.scree, 0.85},
                        {24, look_.rocks.mid}});
}

void Landscape::paint_roads(MuralPatch& patch, const Samples& shore) const {
  const Box reach = patch.box().grown(kVerge + 2 * kRoadHalfWidth);
  std::vector<Stretch> roads;
  for (const Stretch& road : roads_) {
    if (reach.contains(road.from) || reach.contains(road.to)) roads.push_back(road);
  }
  std::vector<Yard> yards;
  for (const Yard& yard : yards_) {
    if (reach.grown(yard.radius).contains(yard.centre)) yards.push_back(yard);
  }
  if (roads.empty() && yards.empty()) return;

  const Samples outside = patch.sample([&](Point at) {
    // Starts well beyond the 20 pixels at which the verge has faded, so that with no yard near,
    // the blend leaves the road's distance as it is.
    double from_road = 2 * kVerge;
    for (const Stretch& road : roads) {
      from_road = std::min(from_road, road.distance_to(at) - kRoadHalfWidth);
    }
    double from_yard = 2 * kVerge;
    for (const auto& [centre, radius] : yards) {
      const Point way = at - centre;
      from_yard = std::min(from_yard, distance({}, {way.x, way.y * kYardSlant}) - radius);
    }
    return blend_of(from_road, from_yard, 14) + 1.8 * noise(at, 29);
  });
  patch.coat(outside,
             {{-2.5, look_.road},
              {-1.5, look_.road_edge, 0.9},
              {0.5, look_.road_edge, 0.9},
              {0.5, look_.sunlit, 0.6},
              {kVerge - 6, look_.sunlit, 0}},
             &shore);
  const Samples inside = patch.sample([&](Point at) { return 12 * noise({at.x, at.y * 1.5}, 23); });
  Samples trodden = outside;
  // Turned over to serve as a mask: above 0 only where the earth goes deeper than 3 pixels from
  // its edge.
  for (float& depth : trodden) depth = -3 - depth;
  patch.coat(inside, {{4, look_.road_edge, 0}, {6, look_.road_edge, 0.22}}, &trodden);
}

void Landscape::paint_surf(MuralPatch& patch, double offshore) const {
  // Half the diagonal of a square patch is 0.71 of its width, so 0.75 takes in the corners, and
  // the beach width leaves slack for the noise.
  const double reach = 0.75 * patch.box().width() + kBeachWidth;
  if (std::abs(shore_depth(patch.box().centre()) + offshore) > reach) return;
  // The line thins out and breaks where the noise is low.
  const Samples gaps =
      patch.sample([&](Point at) { return 9 * noise(at, 60 + static_cast<int>(offshore)) + 3; });
  // These samples are 0 at `offshore` pixels from the waterline. The foam is thickest within 1.2
  // pixels of that and fades out by 7 on the side of the shore.
  patch.coat(patch.sample([&](Point at) { return shore_depth(at) + offshore + 2 * noise(at, 31); }),
             {{-1.2, kWhite, 0},
              {-1.2, kWhite, 0.85},
              {1.2, kWhite, 0.85},
              {1.2, kWhite, 0.25},
              {7, kWhite, 0}},
             &gaps);
}

}  // namespace oozeholm
