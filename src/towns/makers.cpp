/*
 * Creates towns, plots, mines, buildings and armies in the room and fills in their starting state.
 * Plots and mines copy owner and territory from the town they are given, and a building's clan
 * comes from its plot unless it is a starting building, so each step relies on the one before. A
 * building is created by kind, tied to its plot and, where wanted, completed; the grey makers then
 * add stock and stationed workers, for which the town must already exist.
 */
#include "towns/makers.h"

#include "core/game.h"
#include "towns/buildings/army_building.h"
#include "towns/buildings/wood_camp.h"
#include "towns/territory.h"
#include "towns/workers/dispatch.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr int kFramesBeforeTakingPlot = 4;
constexpr int kGreyCardPoints = 5;

// Tree zone 0 means no trees: the last field, which says whether the plot has any, is then false.
PlotFields plot_of(const Town& town, int plot, int treezone = 0) {
  return {town.linkedtotown, town.totalbuildingplots, plot, treezone, treezone != 0};
}

// The cast is unchecked, so `Kind` must be the class that `create_building` makes for `kind`. The
// clan is the plot's, so the building is grey only on a plot of a grey town.
template <class Kind>
Kind& make_grey(Game& game, PlotIcon& plot, BuildingKind kind) {
  return static_cast<Kind&>(make_finished_building(game, plot, kind));
}

// The town is found through the workplace's `linkedtotown` and dereferenced untested, so the plot
// fields must be set and the town made before this is called.
TownWorker& station_at(Game& game, Workplace& workplace) {
  return station_worker(game, *town_of(game, workplace.linkedtotown), workplace);
}

}  // namespace

Town& make_town(Game& game, Point at, const TownStart& start) {
  auto& town = game.room.create<Town>(at);
  town.owner = start.owner;
  town.linkedtotown = start.territory;
  town.totalbuildingplots = start.plots;
  // Both levels start equal; a difference between them would count against the house limit in
  // `refusal_to_improve`.
  town.townlevel = town.predictedtownlevel = start.level;
  town.earn({start.food, start.resources});
  // This total follows from the level alone, at three slimes a level: a town of level 2 gets 6.
  // The worker and collector counts below come from `start` and are not checked against it.
  town.totalslimeworkersfree = kSlimesPerLevel * start.level;
  town.slimeworkers = start.workers;
  town.slimeresourcecolletors = town.slimeresourcecolletorsfree = start.collectors;
  town.watchtower = start.watchtower;
  town.gatewall = start.gatewall;
  town.foodlocation = start.foodlocation;
  town.resourcelocation = start.resourcelocation;
  show_owner(game, start.territory, start.owner);
  return town;
}

PlotIcon& make_plot(Game& game, Point at, const Town& town, int plot, int treezone) {
  auto& icon = game.room.create<PlotIcon>(at);
  icon.plot_fields() = plot_of(town, plot, treezone);
  icon.owner = town.owner;
  return icon;
}

Mine& make_mine(Game& game, Point at, const Town& town, int plot, Point dropoff, int waiting) {
  auto& mine = game.room.create<Mine>(at);
  mine.plot_fields() = plot_of(town, plot);
  mine.owner = town.owner;
  mine.palette = palette_of(town.owner);
  mine.minedropoff = dropoff;
  mine.slimeresources = mine.predictedslimeresources = waiting;
  // Comes after the plot fields, since stationing looks up the town by them.
  if (town.owner == Clan::kGrey) station_at(game, mine);
  return mine;
}

Camp& make_camp(Game& game, Point at, const Town& town, int plot, int watchtower, bool gatewall) {
  auto& camp = game.room.create<Camp>(at);
  camp.plot_fields() = plot_of(town, plot);
  camp.watchtower = watchtower;
  camp.gatewall = gatewall;
  return camp;
}

Army& make_army(Game& game, Point at, Clan clan, const UnitCounts& units) {
  auto& army = game.room.create<Army>(at, clan, units);
  // Both conditions are needed to hold an army in place: a rival army without a king may move, and
  // so may a king's army of a clan that is no rival.
  army.unitcanmove = !(is_rival(clan) && army.has_king());
  return army;
}

SharingArrow& make_sharing_arrow(Game& game, Point at, int one, int other, double angle) {
  auto& arrow = game.room.create<SharingArrow>(at, one, other);
  arrow.image_angle = angle;
  return arrow;
}

Building& create_building(Game& game, Point at, BuildingKind kind, Clan clan) {
  switch (kind) {
    case BuildingKind::kFarm:
      return game.room.create<Farm>(at, clan);
    case BuildingKind::kWoodCamp:
      return game.room.create<WoodCamp>(at, clan);
    case BuildingKind::kMarket:
      return game.room.create<Market>(at, clan);
    case BuildingKind::kShrine:
      return game.room.create<Shrine>(at, clan);
    // The kinds without a class of their own share `ArmyBuilding`, which is told its kind.
    default:
      return game.room.create<ArmyBuilding>(at, kind, clan);
  }
}

Building& make_building(Game& game, PlotIcon& plot, BuildingKind kind) {
  Building& building = create_building(game, plot.position() + kBuildingOffset, kind, plot.owner);
  // A plot icon that is already destroyed is not taken, and the building then gets no plot fields
  // here.
  if (!plot.destroyed()) building.take_plot(game, plot);
  return building;
}

Building& make_finished_building(Game& game, PlotIcon& plot, BuildingKind kind) {
  Building& building = make_building(game, plot, kind);
  building.complete(game);
  return building;
}

// The clan is always green, whoever owns the plot. The plot fields are copied at once because the
// icon is taken only when the timer runs out, while completion happens now and the building must
// know its town by then.
Building& make_starting_building(Game& game, PlotIcon& plot, BuildingKind kind) {
  Building& building = create_building(game, plot.position() + kBuildingOffset, kind, Clan::kGreen);
  building.plot_fields() = plot.plot_fields();
  building.complete(game);
  building.arm(Building::kTakePlot, kFramesBeforeTakingPlot);
  return building;
}

Farm& make_grey_farm(Game& game, PlotIcon& plot, int food, int food_left) {
  auto& farm = make_grey<Farm>(game, plot, BuildingKind::kFarm);
  farm.slimefood = food;
  farm.totalstartingslimefood = food_left;
  // An even draw decides the worker's side. It uses the game's shared generator, so adding or
  // moving a farm changes what later draws return.
  station_at(game, farm).right_side = game.random.up_to(1) == 1;
  return farm;
}

Market& make_grey_market(Game& game, PlotIcon& plot, int food) {
  auto& market = make_grey<Market>(game, plot, BuildingKind::kMarket);
  market.slimefood = food;
  market.trading = Trading::kFood;
  market.lay_out_goods();
  station_at(game, market);
  return market;
}

Shrine& make_grey_shrine(Game& game, PlotIcon& plot, int food, int workers) {
  auto& shrine = make_grey<Shrine>(game, plot, BuildingKind::kShrine);
  shrine.slimefood = food;
  shrine.addcardpoint = kGreyCardPoints;
  shrine.arrange_spots(game.random.up_to(Shrine::kLayouts));
  shrine.instshrinedepth->grey = true;
  shrine.instshrinedepth->follow_shrine();
  // With `workers` at 0 the shrine is finished but has no crew.
  for (int worker = 0; worker < workers; ++worker) station_at(game, shrine);
  return shrine;
}

}  // namespace oozeholm
