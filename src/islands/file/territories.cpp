/*
 * Grows territories outwards from their claims, then picks well-spaced cells to mark each. The
 * first step writes territory numbers into the ground and the second reads them, so land must be
 * shared out before cells are spread. Territory 0 means that a cell belongs to nobody.
 */
#include "islands/file/territories.h"

#include <limits>
#include <numbers>
#include <queue>
#include <stdexcept>
#include <tuple>

namespace oozeholm {
namespace {

/// Rocks take this many times longer to claim, so that borders come to lie on ridges.
constexpr double kRidgeToll = 4;

struct Candidate {
  Point at;
  bool on_border;
  double squared_gap = std::numeric_limits<double>::infinity();  ///< To the nearest one chosen.
};

}  // namespace

// Dijkstra's algorithm with many starting points: the shortest way in the queue is always carried
// on first, so each cell falls to the claim that reaches it soonest.
void share_out_land(IslandGround& ground, std::span<const TerritoryCellRecord> claims) {
  using Advance = std::tuple<double, int, int, int>;  // The way so far, territory, column, row.
  // std::greater puts the smallest on top. Equal ways go to the lower territory number, then
  // column and row, so the result does not depend on the order of claims.
  std::priority_queue<Advance, std::vector<Advance>, std::greater<>> front;
  for (const auto& [at, territory] : claims)
    front.emplace(0, territory, cell_at(at).x, cell_at(at).y);

  const auto is_open = [&](Cell cell) {
    const auto [terrain, territory, treezone] = ground.cells[cell];
    return territory == 0 && !is_water(terrain) && terrain != Terrain::kIslet;
  };
  while (!front.empty()) {
    const auto [way, territory, x, y] = front.top();
    front.pop();
    const Cell cell{x, y};
    // A cell may wait in the queue several times. The first to come out had the shortest way, and
    // the rest are dropped here.
    if (!is_open(cell)) continue;
    ground.cells[cell].territory = territory;
    // Paid on leaving the cell: a diagonal step off a ridge costs 1.41 * 4, about 5.66.
    const double toll = ground.terrain(cell) == Terrain::kRidge ? kRidgeToll : 1;
    for (const Cell step : kCellRing) {
      if (!is_open(cell + step)) continue;
      const double length = step.x != 0 && step.y != 0 ? std::numbers::sqrt2 : 1;
      front.emplace(way + length * toll, territory, x + step.x, y + step.y);
    }
  }
}

std::vector<TerritoryCellRecord> spread_territory_cells(const IslandGround& ground, int territory,
                                                        int count) {
  std::vector<Candidate> candidates;
  for (const Cell cell : ground.cells.cells()) {
    if (ground.cells[cell].territory != territory) continue;
    candidates.push_back({cell.centre(), std::ranges::any_of(kCellSides, [&](Cell side) {
                            const int beside = ground.cells[cell + side].territory;
                            // Water and islets have no territory, so a coast alone does not make a
                            // border.
                            return beside != 0 && beside != territory;
                          })});
  }
  if (std::ssize(candidates) < count) {
    throw std::runtime_error("the territory has room for only " +
                             std::to_string(candidates.size()) + " cells");
  }

  // Always the one farthest from those so far. A quarter is kept for the inside and the coast.
  std::vector<TerritoryCellRecord> cells;
  while (std::ssize(cells) < count) {
    // With a count of 10, the first 30 / 4 = 7 picks prefer borders and the last 3 look at
    // distance alone. If border cells run out sooner, distance decides among the rest.
    const bool borders_first = std::ssize(cells) < count * 3 / 4;
    const auto next = std::ranges::max_element(candidates, {}, [&](const Candidate& each) {
      // At first all gaps are infinite, so the first border cell in grid order wins, or the first
      // cell if there is none.
      return std::pair(borders_first && each.on_border, each.squared_gap);
    });
    // Copied, as erasing the candidate makes `next` invalid.
    const Point at = next->at;
    candidates.erase(next);
    cells.push_back({at, territory});
    // Only the newest pick can bring a gap down, so there is no need to compare with the earlier
    // ones.
    for (Candidate& each : candidates) {
      each.squared_gap = std::min(each.squared_gap, squared_distance(each.at, at));
    }
  }
  return cells;
}

}  // namespace oozeholm
