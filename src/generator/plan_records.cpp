/*
 * Turns the nested plan into flat lists of records: ground, territory cells, towns, plots, what
 * stands on them, armies and arrows. `records_of` fills them in a fixed order, because later steps
 * read what earlier ones wrote. No draw is made here, so the same plan and links give the same
 * records.
 */
#include "generator/plan_records.h"

#include "generator/draft.h"
#include "ground/roads.h"

namespace oozeholm {
namespace {

// Of food and of resources alike.
constexpr int kGreyStock = 100;
constexpr int kClanStock = 200;
constexpr int kClanWorkers = 2;

constexpr double kArrowAcross = 0;
constexpr double kArrowDown = 270;

/// Those on the coast are in no territory, so that a tap on the sea selects no town.
void add_territory_cells(IslandRecords& island) {
  const Draft& cells = island.ground.cells;
  for (const Cell cell : cells.cells()) {
    // Looks outward from the mainland, so a coast cell that touches several mainland cells is
    // written once for each. These records name no territory.
    if (!is_mainland(cells[cell].terrain)) continue;
    for (const Cell side : kSpreadingWays) {
      if (is_coast(cells[cell + side])) island.territory_cells.push_back({(cell + side).centre()});
    }
  }
  for (const Cell cell : cells.cells()) {
    const int territory = cells[cell].territory;
    if (territory != 0) island.territory_cells.push_back({cell.centre(), territory});
  }
}

TownStart start_of(const TownPlan& town) {
  const bool grey = town.owner == Clan::kGrey;
  // Workers and collectors together make up the slimes that the level allows, so a clan's town has
  // two collectors fewer than a grey one of its level.
  const int workers = grey ? 0 : kClanWorkers;
  return {.territory = town.territory,
          .owner = town.owner,
          .plots = static_cast<int>(town.plots.size()),
          .level = town.level,
          .food = grey ? kGreyStock : kClanStock,
          .resources = grey ? kGreyStock : kClanStock,
          .workers = workers,
          .collectors = kSlimesPerLevel * town.level - workers,
          .watchtower = town.defenders.watchtower,
          .gatewall = town.defenders.gatewall,
          .foodlocation = town.foodlocation,
          .resourcelocation = town.resourcelocation};
}

void add_plot(IslandRecords& island, PlotName name, const PlotPlan& plot) {
  island.plots.push_back({name, plot.centre, plot.treezone});
  if (const auto* mine = std::get_if<MinePlan>(&plot.occupant)) {
    // The record keeps just the way to the pile, as the mine's face is already among the ground's
    // `mine_faces`.
    island.plots.back().mine = MineRecord{mine->dropoff};
  } else if (const auto* building = std::get_if<GreyBuildingPlan>(&plot.occupant)) {
    island.buildings.push_back(
        {.plot = name, .kind = building->kind, .food = building->food, .dancers = 1});
  } else if (const auto* camp = std::get_if<Defenders>(&plot.occupant)) {
    // A camp is split in two: its buildings go with the plot's name, its army with a position and
    // the grey clan. A plot without an occupant gets neither.
    island.camps.push_back({name, camp->watchtower, camp->gatewall});
    island.armies.push_back({plot.centre.centre(), Clan::kGrey, camp->army});
  }
}

void add_town(IslandRecords& island, const TownPlan& town) {
  island.towns.push_back({town.centre, start_of(town)});
  island.armies.push_back({town_spot(town.centre), town.owner, town.defenders.army});
  // Plots and defence points are each numbered from 1, in the order in which the plan lists them.
  for (int number = 1; const PlotPlan& plot : town.plots) {
    add_plot(island, {town.territory, number++}, plot);
  }
  for (int number = 1; const Cell cell : town.defence_points) {
    island.defence_points.push_back({road_spot(island.ground, cell), number++});
  }
}

/// It points the way the two territories lie, wherever their towns stand.
ArrowRecord arrow_of(const IslandRecords& island, const TownLink& link) {
  const Point one = island.town(link.lower).centre.centre();
  const Point other = island.town(link.higher).centre.centre();
  // Territories are numbered row by row, so linked neighbours in a row differ by 1 and those in a
  // column by the number of columns. With three columns, 4 and 5 lie side by side, but 2 and 5 do
  // not.
  const bool side_by_side = link.higher == link.lower + 1;
  return {(one + other) * 0.5, link.lower, link.higher, side_by_side ? kArrowAcross : kArrowDown};
}

}  // namespace

IslandRecords records_of(const IslandPlan& plan, std::span<const TownLink> links) {
  IslandRecords island;
  // The ground must come first, since the territory cells and the spots of the defence points are
  // read from it.
  island.ground = plan.ground;
  add_territory_cells(island);
  for (const TownPlan& town : plan.towns) add_town(island, town);
  // Each arrow looks up both of its towns in the records, so every town must be there by now.
  for (const TownLink& link : links) island.arrows.push_back(arrow_of(island, link));
  return island;
}

}  // namespace oozeholm
