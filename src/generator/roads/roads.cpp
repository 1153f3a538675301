#include "generator/roads/roads.h"

#include "generator/roads/carving.h"
#include "generator/roads/mending.h"
#include "generator/roads/survey.h"

namespace oozeholm {

void lay_roads(Draft& draft, const std::vector<TownPlan>& towns, std::span<const TownRoad> roads,
               Random& random) {
  const RoadSurvey survey(draft, towns, random);

  for (const TownPlan& town : towns) {
    for (const PlotPlan& plot : town.plots) {
      carve_road(draft, survey.course(town.centre, plot.centre));
    }
  }
  tidy_plot_roads(draft);

  for (const TownPlan& town : towns_in_scan_order(towns)) {
    for (const auto [source, target] : roads) {
      if (source != town.territory) continue;
      carve_road(draft, survey.course(town.centre, towns.begin()[target - 1].centre));
    }
  }
  tidy_all_roads(draft);

  mend_roads(draft, towns, survey);
}

}  // namespace oozeholm
