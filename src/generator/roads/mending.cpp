#include "generator/roads/mending.h"

#include <deque>
#include <limits>

#include "generator/roads/carving.h"

namespace oozeholm {
namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();

/// The best way from the hub to a cell.
struct Approach {
  int missing = kUnreached;  ///< Cells on it that are no road yet.
  Cell previous;
};

bool is_passable(GroundCell cell) { return is_road(cell) || is_centre(cell.terrain); }

CellGrid<Approach> find_approaches(const Draft& draft, Cell hub, const RoadSurvey& survey) {
  CellGrid<Approach> approaches(draft.columns(), draft.rows());
  approaches[hub].missing = 0;
  for (std::deque<Cell> queue{hub}; !queue.empty();) {
    const Cell cell = queue.front();
    queue.pop_front();
    for (const Cell way : kCellSides) {
      const Cell next = cell + way;
      const bool passable = is_passable(draft[next]);
      const int missing = approaches[cell].missing + (passable ? 0 : 1);
      if (survey.barred(next) || missing >= approaches[next].missing) continue;
      approaches[next] = {missing, cell};
      queue.insert(passable ? queue.begin() : queue.end(), next);
    }
  }
  return approaches;
}

}  // namespace

void mend_roads(Draft& draft, const std::vector<TownPlan>& towns, const RoadSurvey& survey) {
  const Cell hub = towns.front().centre;
  CellGrid<Approach> approaches = find_approaches(draft, hub, survey);
  for (const Cell cell : draft.cells()) {
    const int missing = approaches[cell].missing;
    if (!is_centre(draft[cell].terrain) || missing == 0 || missing == kUnreached) continue;
    for (Cell at = cell; at != hub; at = approaches[at].previous) {
      if (!is_passable(draft[at])) pave(draft[at]);
    }
    approaches = find_approaches(draft, hub, survey);
  }
  for (const Cell cell : draft.cells()) {
    if (is_road(draft[cell]) && approaches[cell].missing != 0) unpave(draft[cell]);
  }
}

}  // namespace oozeholm
