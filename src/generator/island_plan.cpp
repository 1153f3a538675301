/*
 * Copies the plots of all towns into one list, ordered by their centres, row by row from the top.
 */
#include "generator/island_plan.h"

#include "generator/draft.h"

namespace oozeholm {

std::vector<PlotPlan> plots_in_scan_order(const std::vector<TownPlan>& towns) {
  std::vector<PlotPlan> plots;
  for (const TownPlan& town : towns)
    plots.insert(plots.end(), town.plots.begin(), town.plots.end());
  std::ranges::sort(plots, scanned_before, &PlotPlan::centre);
  return plots;
}

}  // namespace oozeholm
