// Puts configured objects on an island. Make towns first, then plots, then what stands on them.
// Cells, points and trees need no maker: `room.create<TerritoryCell>(at, territory)`.
#pragma once

#include "towns/army.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/buildings/mine.h"
#include "towns/buildings/shrine.h"
#include "towns/town/camp.h"
#include "towns/town/sharing.h"

namespace oozeholm {

struct TownStart {
  int territory = 0;
  Clan owner = Clan::kGrey;
  int plots = 0;
  int level = 1;  ///< The population is three slimes a level.
  int food = 0;
  int resources = 0;
  int workers = 0;
  int collectors = 0;
  int watchtower = 0;
  bool gatewall = false;
  Point foodlocation{};
  Point resourcelocation{};
};

/// Also shows its owner's colour layer, and hides the territory's other layers.
Town& make_town(Game& game, Point at, const TownStart& start);

/// `treezone` is 0 for a plot without trees.
PlotIcon& make_plot(Game& game, Point at, const Town& town, int plot, int treezone);

/// A grey mine comes with its stationed worker.
Mine& make_mine(Game& game, Point at, const Town& town, int plot, Point dropoff, int waiting = 0);

/// It must overlap the plot's icon. The garrison is an army like any other.
Camp& make_camp(Game& game, Point at, const Town& town, int plot, int watchtower, bool gatewall);

/// A rival army with a king stays where it is. The clan's army count is the caller's concern.
Army& make_army(Game& game, Point at, Clan clan, const UnitCounts& units = {});

/// `angle` is a multiple of 45 along the link, either way.
SharingArrow& make_sharing_arrow(Game& game, Point at, int one, int other, double angle);

/// An unfinished building with no field set, as a restore needs it.
Building& create_building(Game& game, Point at, BuildingKind kind, Clan clan);

/// An unfinished building of the plot's owner, in place of the icon.
Building& make_building(Game& game, PlotIcon& plot, BuildingKind kind);
/// The same, finished. The town counts a barracks or archery range.
Building& make_finished_building(Game& game, PlotIcon& plot, BuildingKind kind);
/// A finished building of the player that comes with an island. The icon stands for four more
/// frames, so that a restored building can take the plot instead.
Building& make_starting_building(Game& game, PlotIcon& plot, BuildingKind kind);

// Finished grey buildings with their stationed workers. Farms and shrines draw random numbers.
Farm& make_grey_farm(Game& game, PlotIcon& plot, int food, int food_left = kFarmYield);
Market& make_grey_market(Game& game, PlotIcon& plot, int food);
Shrine& make_grey_shrine(Game& game, PlotIcon& plot, int food, int workers);

}  // namespace oozeholm
