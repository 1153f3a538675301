/*
 * Clears room for two piles beside each town and turns the surroundings of wooded plots into
 * forest by random walks. Both steps change free land in the draft and leave roads alone, so the
 * roads must be there first. Towns and plots are visited in scan order, which fixes the order of
 * the random draws.
 */
#include "generator/surroundings.h"

#include "platform/random.h"

namespace oozeholm {
namespace {

constexpr double kPileOffset = 45;  ///< Pixels from the town, along each axis.
constexpr int kShortestForestWalk = 25;
constexpr int kLongestForestWalk = 45;

/// Draws until it hits one of the allowed corners.
Cell draw_corner(const std::vector<Cell>& allowed, Random& random) {
  while (true) {
    const Cell corner = random.pick(kCellCorners);
    if (std::ranges::find(allowed, corner) != allowed.end()) return corner;
  }
}

Point reserve_corner(Draft& draft, Cell town, Cell corner) {
  const Cell ring_corner = town + corner;
  // For corner (1, 1) these are the cells (2, 2), (2, 1) and (1, 2) from the town, just outside
  // its ring.
  for (const Cell offset : {corner, Cell{corner.x, 0}, Cell{0, corner.y}}) {
    GroundCell& cell = draft[ring_corner + offset];
    if (is_free(cell)) cell.terrain = Terrain::kClearing;
  }
  return {corner.x * kPileOffset, corner.y * kPileOffset};
}

void place_piles(Draft& draft, TownPlan& town, Random& random) {
  const std::vector<Cell> all(kCellCorners.begin(), kCellCorners.end());
  std::vector<Cell> free = all;
  std::erase_if(free, [&](Cell corner) { return !is_free(draft[town.centre + corner + corner]); });

  const Cell food = draw_corner(free.empty() ? all : free, random);
  town.foodlocation = reserve_corner(draft, town.centre, food);

  // With a single free corner the food takes it and the resources get one of the others. Erasing
  // the food's corner keeps the piles apart and still leaves something to draw, without which
  // draw_corner would not end.
  std::vector<Cell> others = free.size() >= 2 ? free : all;
  std::erase(others, food);
  town.resourcelocation = reserve_corner(draft, town.centre, draw_corner(others, random));
}

// The plot must have a tree zone: with 0, the treezone test in plant would also accept sea and
// foreign land. The ring is planted outright, since plant could refuse it. A refused step still
// counts toward the walk's length.
void grow_forest(Draft& draft, const PlotPlan& plot, Random& random) {
  const int territory = draft[plot.centre].territory;
  const GroundCell forest{Terrain::kForest, territory, plot.treezone};
  const auto is_in_the_way = [&](GroundCell cell) {
    return is_ring(cell) || (cell.treezone != 0 && cell.treezone != plot.treezone);
  };
  const auto plant = [&](Cell cell) {
    const bool fertile =
        is_land_of(draft[cell], territory) || draft[cell].treezone == plot.treezone;
    if (!fertile || any_around(draft, cell, kCellRing, is_in_the_way)) return false;
    draft[cell] = forest;
    return true;
  };

  for (const Cell offset : kCellRing) {
    if (!is_road(draft[plot.centre + offset])) draft[plot.centre + offset] = forest;
  }
  Cell at = plot.centre;
  for (int steps = random.between(kShortestForestWalk, kLongestForestWalk); steps > 0; --steps) {
    const Cell next = at + random.pick(kWalkerWays);
    if (!plant(next)) continue;
    at = next;
    for (const Cell side : kSpreadingWays) plant(at + side);
  }
}

}  // namespace

void choose_pile_corners(Draft& draft, std::vector<TownPlan>& towns, Random& random) {
  for (const Cell cell : draft.cells()) {
    // Each town centre in the draft must belong to one of the towns, as the search result is used
    // unchecked.
    if (draft[cell].terrain != Terrain::kTownCentre) continue;
    place_piles(draft, *std::ranges::find(towns, cell, &TownPlan::centre), random);
  }
}

void grow_forests(Draft& draft, const std::vector<TownPlan>& towns, Random& random) {
  for (const PlotPlan& plot : plots_in_scan_order(towns)) {
    if (plot.treezone != 0) grow_forest(draft, plot, random);
  }
}

}  // namespace oozeholm
