/*
 * Walks the half-cells of the ground and plants at most one tree in each that belongs to a tree
 * zone. The random draws follow this walk, so its order and the order of the tests decide where
 * all later trees stand.
 */
#include "ground/woods.h"

#include <set>

#include "ground/half_cells.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

constexpr int kHalfCellsPerGap = 30;

/// No tree stands where one of these half-cells, counted from its own, lies in a centre.
constexpr Cell kElbowRoom[]{{1, 1},   {0, 1},  {-1, 1},  {1, 0},  {1, -1}, {0, -1},
                            {-1, -1}, {-1, 0}, {2, 0},   {-2, 0}, {2, -1}, {-2, -1},
                            {1, -2},  {2, 1},  {-1, -2}, {-2, 1}};

}  // namespace

std::vector<TreeSpot> tree_spots(const IslandGround& ground, Random& random) {
  const auto zone_at = [&](Cell half) {
    const GroundCell& cell = ground.cells[cell_holding(half)];
    return cell.terrain == Terrain::kForest ? cell.treezone : 0;
  };
  // Without scatter no number is drawn. Otherwise each tree kept takes two, for x and then y.
  const auto scatter = [&] {
    const int most = ground.tree_scatter;
    return most == 0 ? 0.0 : random.between(-most, most);
  };
  std::vector<TreeSpot> spots;
  std::set<int> begun;
  for (const Cell half : half_cells_of(ground.cells)) {
    const int zone = zone_at(half);
    if (zone == 0) continue;
    // Drawn before the tests below, so that a rejected half-cell uses up its number too.
    const bool gap = random.chance(1, kHalfCellsPerGap);
    const bool first_of_zone = begun.insert(zone).second;
    const bool crowds_centre = std::ranges::any_of(
        kElbowRoom, [&](Cell way) { return is_centre(ground.terrain(cell_holding(half + way))); });
    const bool low = half.x % 2 == 0;
    if ((gap && !first_of_zone) || crowds_centre) continue;
    // Low trees stand in even columns, 8 pixels further down, and need the half-cell beneath to be
    // of the same zone.
    if (low && zone_at(half + Cell{0, 1}) != zone) continue;
    spots.push_back(
        {corner_of_half(half) + Point{8 + scatter(), (low ? 12 : 4) + scatter()}, zone});
  }
  return spots;
}

}  // namespace oozeholm
