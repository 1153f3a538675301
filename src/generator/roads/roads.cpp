/*
 * Carves all roads from one survey, first from towns to plots and then between towns, and
 * afterwards repairs what carving and tidying left broken. The survey draws each plot's entrance
 * once, so carving and mending agree on it.
 */
#include "generator/roads/roads.h"

#include "generator/roads/carving.h"
#include "generator/roads/mending.h"
#include "generator/roads/survey.h"

namespace oozeholm {
namespace {

/// The centres at which roads start and end, in the order in which they are carved.
using RoadEnds = std::vector<std::pair<Cell, Cell>>;

RoadEnds ends_of_plot_roads(const std::vector<TownPlan>& towns) {
  RoadEnds ends;
  for (const TownPlan& town : towns) {
    for (const PlotPlan& plot : town.plots) ends.emplace_back(town.centre, plot.centre);
  }
  return ends;
}

RoadEnds ends_of_town_roads(const std::vector<TownPlan>& towns, std::span<const TownRoad> roads) {
  RoadEnds ends;
  for (const auto [source, target] : roads) {
    // Territories count from 1 and the towns stand in their order, hence the `- 1`.
    ends.emplace_back(towns.begin()[source - 1].centre, towns.begin()[target - 1].centre);
  }
  // Roads with the same source keep the order of the list, so the carving order does not depend on
  // the library's sort.
  std::ranges::stable_sort(ends, scanned_before, &RoadEnds::value_type::first);
  return ends;
}

}  // namespace

void lay_roads(Draft& draft, const std::vector<TownPlan>& towns, std::span<const TownRoad> roads,
               Random& random) {
  const RoadSurvey survey(draft, towns, random);
  const RoadEnds plot_roads = ends_of_plot_roads(towns);
  const RoadEnds town_roads = ends_of_town_roads(towns, roads);

  for (const auto& [from, to] : plot_roads) carve_road(draft, survey.course(from, to));
  tidy_plot_roads(draft);
  for (const auto& [from, to] : town_roads) carve_road(draft, survey.course(from, to));
  tidy_all_roads(draft);

  for (const auto& [from, to] : town_roads) mend_road(draft, survey, from, to);
  for (const auto& [from, to] : plot_roads) mend_road(draft, survey, from, to);
  // Comes last and spares the mended ways: they run from centre to centre, so each of their cells
  // has a passable one on two sides.
  clear_blind_roads(draft);
}

}  // namespace oozeholm
