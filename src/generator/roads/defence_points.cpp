/*
 * Collects the road cells of a territory that are fit for a post, then goes round them, giving
 * each a small chance, until three are taken or none is left. Roads over rings have territory 0
 * and so are not among them.
 */
#include "generator/roads/defence_points.h"

#include "platform/random.h"

namespace oozeholm {
namespace {

constexpr std::size_t kDefencePoints = 3;

/// Not at a border, not at a dead end, and not where the road only runs up and down.
bool is_fit_to_hold(const Draft& draft, Cell cell) {
  const auto is_foreign_road = [&](GroundCell other) {
    return is_territory_road(other) && other.territory != draft[cell].territory;
  };
  return !any_around(draft, cell, kCellSides, is_foreign_road) &&
         count_around(draft, cell, kCellSides, is_road) >= 2 &&
         any_around(draft, cell, std::array{kLeftward, kRightward}, is_road);
}

}  // namespace

std::vector<Cell> choose_defence_points(const Draft& draft, int territory, Random& random) {
  int road_cells = 0;
  std::vector<Cell> candidates;
  for (const Cell cell : draft.cells()) {
    if (!is_road(draft[cell]) || draft[cell].territory != territory) continue;
    ++road_cells;
    if (is_fit_to_hold(draft, cell)) candidates.push_back(cell);
  }

  std::vector<Cell> points;
  auto next = candidates.begin();
  while (points.size() < kDefencePoints && !candidates.empty()) {
    if (next == candidates.end()) next = candidates.begin();
    // The chance is one in all road cells of the territory, fit or not. That number is at least 1
    // here, as each candidate was counted too.
    if (random.chance(1, road_cells)) {
      points.push_back(*next);
      // Erasing gives the following candidate, or the end, from which the next turn starts over.
      next = candidates.erase(next);
    } else {
      ++next;
    }
  }
  return points;
}

}  // namespace oozeholm
