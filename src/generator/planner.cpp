/*
 * Runs the stages on one stream of random draws and starts again when a territory has no room for
 * its town. Two grounds are kept: `zoned` holds the borders as they were drawn, while `draft` is
 * built upon by the later stages. At the end the borders are copied back from the one to the
 * other.
 */
#include "generator/planner.h"

#include "generator/owners.h"
#include "generator/roads/defence_points.h"
#include "generator/roads/roads.h"
#include "generator/settlements.h"
#include "generator/surroundings.h"
#include "generator/terrain.h"
#include "generator/zoning.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

IslandGround finish_ground(Draft draft, const Draft& zoned, const std::vector<TownPlan>& towns,
                           Random& random) {
  // Paving changes territories, for instance to 0 on a ring, so the borders come from the ground
  // as it was before anything was built.
  for (const Cell cell : draft.cells()) draft[cell].territory = zoned[cell].territory;
  IslandGround ground;
  ground.cells = std::move(draft);
  ground.climate = random.pick(kClimates);
  for (const PlotPlan& plot : plots_in_scan_order(towns)) {
    if (plot.is_mine()) ground.mine_faces.push_back(std::get<MinePlan>(plot.occupant).face);
  }
  return ground;
}

/// Nothing when a territory turns out to have no room for its town.
std::optional<IslandPlan> try_island(const IslandLayout& layout, int totalfactions,
                                     Random& random) {
  const std::vector<Clan> owners = choose_owners(layout.territories(), totalfactions, random);
  Draft zoned = shape_terrain(layout, random);
  zone_territories(zoned, layout, random);

  Draft draft = zoned;
  std::optional<std::vector<TownPlan>> towns = settle_territories(draft, owners, random);
  if (!towns) return std::nullopt;
  // Defence points are chosen among finished road cells, so the roads must be laid first.
  lay_roads(draft, *towns, layout.roads, random);
  for (TownPlan& town : *towns) {
    town.defence_points = choose_defence_points(draft, town.territory, random);
  }
  choose_pile_corners(draft, *towns, random);
  grow_forests(draft, *towns, random);
  // The braces evaluate from left to right, so the ground is finished from the towns before they
  // are moved away.
  return IslandPlan{finish_ground(std::move(draft), zoned, *towns, random), std::move(*towns)};
}

}  // namespace

IslandPlan plan_island(const IslandLayout& layout, int totalfactions, Random& random) {
  while (true) {
    // A new try goes on with the draws where the last one stopped, so a seed repeats its failures
    // and still ends at the same island.
    if (auto plan = try_island(layout, totalfactions, random)) return std::move(*plan);
  }
}

}  // namespace oozeholm
