#include "generator/roads/survey.h"

#include "ground/half_cells.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

constexpr int kUnreached = -1;
/// Half-cells after which a road bends, if that makes it no longer.
constexpr int kLongestStraight = 10;

}  // namespace

RoadSurvey::RoadSurvey(const Draft& draft, const std::vector<TownPlan>& towns, Random& random)
    : barred_(draft.columns(), draft.rows()) {
  for (const Cell cell : draft.cells()) barred_[cell] = is_water(draft[cell].terrain);
  for (const TownPlan& town : towns) {
    for (const Cell corner : kCellCorners) barred_[town.centre + corner] = true;
  }
  for (const PlotPlan& plot : plots_in_scan_order(towns)) {
    const Cell entrance = plot.is_mine() ? kDownward : random.pick(kCellSides);
    for (const Cell offset : kCellRing) barred_[plot.centre + offset] = offset != entrance;
  }
}

/// For each half-cell that is no farther from the goal than the start is, its distance.
CellGrid<int> RoadSurvey::count_steps(Cell start, Cell goal) const {
  CellGrid<int> steps(2 * barred_.columns(), 2 * barred_.rows(), kUnreached);
  steps[goal] = 0;
  std::vector<Cell> queue{goal};
  for (std::size_t next = 0; next < queue.size() && steps[start] == kUnreached; ++next) {
    const Cell half = queue[next];
    for (const Cell way : kCellSides) {
      const Cell beside = half + way;
      if (steps[beside] != kUnreached || barred(cell_holding(beside))) continue;
      steps[beside] = steps[half] + 1;
      queue.push_back(beside);
    }
  }
  return steps;
}

std::vector<Cell> RoadSurvey::course(Cell from, Cell to) const {
  Cell at = from + from;
  const CellGrid<int> steps = count_steps(at, to + to + Cell{1, 1});
  if (steps[at] == kUnreached) return {};

  // Of equally short ways it is always the same one, or a seed would not give the same island.
  std::vector<Cell> cells{from};
  Cell way;
  int straight = 0;
  const auto leads_on = [&](Cell step) { return steps[at + step] == steps[at] - 1; };
  while (steps[at] > 0) {
    if (straight == kLongestStraight || !leads_on(way)) {
      const auto turn = std::ranges::find_if(
          kCellSides, [&](Cell other) { return other != way && leads_on(other); });
      if (turn != kCellSides.end()) way = *turn;
      straight = 0;
    }
    at = at + way;
    ++straight;
    if (cell_holding(at) != cells.back()) cells.push_back(cell_holding(at));
  }
  return cells;
}

}  // namespace oozeholm
