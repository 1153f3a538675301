#include "generator/roads/mending.h"

#include <limits>
#include <queue>
#include <tuple>

#include "generator/roads/carving.h"

namespace oozeholm {
namespace {

/// A cell is paved if that saves more than so many steps along the roads.
constexpr int kPavingCost = 12;

/// The cheapest way to a cell.
struct Approach {
  int cost = std::numeric_limits<int>::max();
  Cell previous;
};

bool is_passable(GroundCell cell) { return is_road(cell) || is_centre(cell.terrain); }

/// The cells after `from`, last first. Empty when there is no way.
std::vector<Cell> cheapest_way(const Draft& draft, const RoadSurvey& survey, Cell from, Cell to) {
  // No two entries are equal, so the order does not depend on how the library keeps its heap.
  using Entry = std::tuple<int, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  CellGrid<Approach> approaches(draft.columns(), draft.rows());
  approaches[from].cost = 0;
  queue.emplace(0, from.x, from.y);

  while (!queue.empty()) {
    const auto [cost, x, y] = queue.top();
    queue.pop();
    const Cell cell{x, y};
    if (cell == to) {
      std::vector<Cell> way;
      for (Cell at = to; at != from; at = approaches[at].previous) way.push_back(at);
      return way;
    }
    for (const Cell side : kCellSides) {
      const Cell next = cell + side;
      const int next_cost = cost + (is_passable(draft[next]) ? 1 : kPavingCost);
      if (survey.barred(next) || next_cost >= approaches[next].cost) continue;
      approaches[next] = {next_cost, cell};
      queue.emplace(next_cost, next.x, next.y);
    }
  }
  return {};
}

void clear_if_blind(Draft& draft, Cell cell) {
  if (!is_road(draft[cell]) || count_around(draft, cell, kCellSides, is_passable) >= 2) return;
  unpave(draft[cell]);
  for (const Cell side : kCellSides) clear_if_blind(draft, cell + side);
}

}  // namespace

void mend_road(Draft& draft, const RoadSurvey& survey, Cell from, Cell to) {
  for (const Cell cell : cheapest_way(draft, survey, from, to)) {
    if (!is_passable(draft[cell])) pave(draft[cell]);
  }
}

void clear_blind_roads(Draft& draft) {
  for (const Cell cell : draft.cells()) clear_if_blind(draft, cell);
}

}  // namespace oozeholm
