// The grid on which the generator's stages work, and the questions that they ask of it.
#pragma once

#include <span>

#include "ground/island_ground.h"

namespace oozeholm {

/// While roads are being laid, a road's `territory` says whose road it is, and one that runs over
/// the ring around a centre is nobody's. The finished island gets its territories back.
using Draft = CellGrid<GroundCell>;

inline constexpr Cell kLeftward{-1, 0};
inline constexpr Cell kRightward{1, 0};
inline constexpr Cell kUpward{0, -1};
inline constexpr Cell kDownward{0, 1};

/// What a random walker's draw of 0 to 3 means.
inline constexpr std::array kWalkerWays{kRightward, kUpward, kLeftward, kDownward};
/// The order in which islets and forests spread.
inline constexpr std::array kSpreadingWays{kRightward, kLeftward, kDownward, kUpward};
inline constexpr std::array<Cell, 4> kCellCorners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// The cells two steps along a way from here: straight ahead, and to either side of that.
constexpr std::array<Cell, 3> two_steps_ahead(Cell way) {
  const Cell ahead = way + way;
  const Cell across{way.y, way.x};
  return {ahead, ahead + across, ahead - across};
}

/// Whether a scan, row by row from the top left, meets one cell before the other.
constexpr bool scanned_before(Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

constexpr bool is_land(GroundCell cell) { return cell.terrain == Terrain::kLand; }
constexpr bool is_coast(GroundCell cell) { return cell.terrain == Terrain::kCoast; }
constexpr bool is_ring(GroundCell cell) { return cell.terrain == Terrain::kClearing; }
constexpr bool is_road(GroundCell cell) { return cell.terrain == Terrain::kRoad; }

/// A territory's land on which nothing stands.
constexpr bool is_free(GroundCell cell) { return is_land(cell) && cell.territory != 0; }
constexpr bool is_land_of(GroundCell cell, int territory) {
  return is_land(cell) && cell.territory == territory;
}
constexpr bool is_territory_road(GroundCell cell) { return is_road(cell) && cell.territory != 0; }
constexpr bool is_ring_road(GroundCell cell) { return is_road(cell) && cell.territory == 0; }

/// How many of the cells at these offsets pass the test.
int count_around(const Draft& draft, Cell cell, std::span<const Cell> offsets, auto test) {
  int count = 0;
  for (const Cell offset : offsets) count += test(draft[cell + offset]) ? 1 : 0;
  return count;
}

bool any_around(const Draft& draft, Cell cell, std::span<const Cell> offsets, auto test) {
  return std::ranges::any_of(offsets, [&](Cell offset) { return test(draft[cell + offset]); });
}

}  // namespace oozeholm
