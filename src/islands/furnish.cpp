/*
 * Builds the game's objects from an island's records. The ground is painted first, because that
 * yields the spots for markers, trees and scenery. Towns come before plots, and plots before
 * buildings, since each step looks up objects that the one before has created. Armies, arrows,
 * route points and landmarks follow from their own records.
 */
#include "islands/furnish.h"

#include <cstdlib>

#include "core/game.h"
#include "ground/climate.h"
#include "ground/painter.h"
#include "ground/scenery.h"
#include "islands/island_records.h"
#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/hole_monster.h"
#include "map/extras/wind_machine.h"
#include "towns/territory.h"
#include "towns/trees.h"

namespace oozeholm {
namespace {

void add_town(Game& game, const TownRecord& record) {
  Town& town = make_town(game, town_spot(record.centre), record.start);
  // Replaces the number of free workers that make_town has set, but only where the record states
  // one.
  if (record.population) town.totalslimeworkersfree = *record.population;
}

void add_plot(Game& game, const PlotRecord& record) {
  const auto& [name, centre, treezone, mine] = record;
  // The town must already be in the game, as the pointer is used without a check.
  const Town& town = *town_of(game, name.territory);
  // A mine is placed at the middle of its cell, a plot at its icon spot. Only the plot takes a
  // treezone.
  if (mine) {
    make_mine(game, centre.centre(), town, name.number, mine->dropoff, mine->waiting);
  } else {
    make_plot(game, icon_spot(centre), town, name.number, treezone);
  }
}

void add_building(Game& game, const IslandRecords& island, const BuildingRecord& record) {
  // Finds the icon that add_plot made by asking for the one nearest to the same icon spot. All
  // plots must therefore exist before the first building.
  PlotIcon& icon = *game.room.all<PlotIcon>().nearest(icon_spot(island.plot(record.plot).centre));
  // Green buildings get a maker of their own on islands that can be continued. On others they are
  // finished like those of the remaining clans.
  if (icon.owner == Clan::kGreen && island.can_be_continued) {
    make_starting_building(game, icon, record.kind);
  } else if (icon.owner != Clan::kGrey) {
    make_finished_building(game, icon, record.kind);
  } else if (record.kind == BuildingKind::kFarm) {
    make_grey_farm(game, icon, record.food, record.food_left);
  } else if (record.kind == BuildingKind::kMarket) {
    make_grey_market(game, icon, record.food);
  } else {
    // Takes every grey building that is left, so records must hold no other kinds for greys.
    // read_building refuses them.
    make_grey_shrine(game, icon, record.food, record.dancers);
  }
}

// The order of the loops matters: plots and camps need their towns, and buildings need the icons
// of their plots.
void add_settlements(Game& game, const IslandRecords& island) {
  for (const TownRecord& town : island.towns) add_town(game, town);
  for (const PlotRecord& plot : island.plots) add_plot(game, plot);
  for (const auto& [plot, watchtower, gatewall] : island.camps) {
    make_camp(game, island.plot(plot).centre.centre(), *town_of(game, plot.territory), plot.number,
              watchtower, gatewall);
  }
  for (const BuildingRecord& building : island.buildings) add_building(game, island, building);
}

void add_links_and_points(Game& game, const IslandRecords& island) {
  for (const auto& [at, one, other, angle, label] : island.arrows) {
    SharingArrow& arrow = make_sharing_arrow(game, at, one, other, angle);
    // A label replaces the value that make_sharing_arrow left. Without one that value stands.
    if (label) arrow.linkedwithtowns = *label;
  }
  for (const auto& [at, number] : island.defence_points) game.room.create<AiPoint>(at, number);
  for (const auto& [at, waypoint, one, other] : island.route_points) {
    game.room.create<ShareRoutePoint>(at, waypoint, one, other);
  }
}

// There is no default case, so that a compiler can warn when a new kind is not handled.
Instance& add_landmark(Room& room, const Landmark& landmark) {
  const auto& [kind, at, number, group] = landmark;
  switch (kind) {
    case Landmark::kHoleMonster:
      return room.create<HoleMonster>(at);
    case Landmark::kWindMachine:
      return room.create<WindMachine>(at);
    case Landmark::kBalloonStart:
      // The group goes before the number here, the other way round than in the record.
      return room.create<BalloonStart>(at, group, number);
    case Landmark::kLandingZone:
      return room.create<LandingZone>(at, number);
    case Landmark::kCrystal:
      return room.create<Crystal>(at);
    case Landmark::kFigure:
      return room.create<Figure>(at);
    case Landmark::kCount:
      break;
  }
  // Only kCount, which is no landmark, comes this far.
  std::abort();
}

}  // namespace

// Expects a room that is still empty. The same records and the same state of `painting` give
// paint_ground the same input.
void furnish_island(Game& game, const IslandRecords& island, Random& painting) {
  Room& room = game.room;
  room.size = island.ground.cells.size();
  // The colour beyond the painted tiles follows the island's climate.
  room.background = look_of(island.ground.climate).deep_sea;
  // Fills the room's tiles and returns the spots that the steps below turn into objects.
  const GroundSpots spots = paint_ground(island.ground, painting, room.tiles);

  for (const auto& [at, territory] : island.territory_cells) {
    room.create<TerritoryCell>(at, territory);
  }
  add_settlements(game, island);
  for (const Point spot : spots.markers) room.create<MarkerPoint>(spot);
  for (const auto& [at, clan, units] : island.armies) make_army(game, at, clan, units);
  add_links_and_points(game, island);

  // Each tree keeps the zone that painting gave it along with its foot.
  for (const auto& [foot, zone] : spots.trees) room.create<Tree>(foot, zone);
  create_scenery(room, spots);
  for (const Landmark& landmark : island.landmarks) add_landmark(room, landmark);
}

}  // namespace oozeholm
