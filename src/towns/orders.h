// What the player can tell a territory to do. Each order has a twin that says why it would be
// refused; a refused order changes nothing and is false. All may be given while the map is paused.
#pragma once

#include "towns/balance.h"

namespace oozeholm {

class Building;
class Farm;
class Game;
class Market;
class PlotIcon;
class Shrine;
class Town;
class Workplace;

enum class Refusal {
  kNone,
  kNotYours,
  kNotEnoughFood,
  kNotEnoughResources,
  kCampOnPlot,
  kNoTrees,
  kAtLimit,       ///< The highest level, both towers, the wall, or a full crew.
  kNoFreeWorker,  ///< In the town.
  kNobodyToRemove,
  kNoWorkHere,  ///< An empty mine, a finished barracks or archery range, or a building on sale.
  kBeingSold,
  kNotExhausted,
  kNotLinked,
};

/// Costs `kBuildingCosts`. The plot's icon is gone afterwards. Null when refused.
Building* build(Game& game, PlotIcon& plot, BuildingKind kind);
Refusal refusal_to_build(const Game& game, const PlotIcon& plot, BuildingKind kind);

/// A house, watchtower or gatewall. Costs `kTownWorkCosts`.
bool improve(Game& game, Town& town, TownWork work);
Refusal refusal_to_improve(const Town& town, TownWork work);

/// Brings `refund_for` its kind when the building has come down.
bool sell(Game& game, Building& building);
Refusal refusal_to_sell(const Building& building);

bool add_worker(Game& game, Workplace& workplace);
Refusal refusal_to_add_worker(const Game& game, const Workplace& workplace);
bool remove_worker(Game& game, Workplace& workplace);
Refusal refusal_to_remove_worker(const Workplace& workplace);

/// A free worker becomes a collector.
bool add_collector(Town& town);
Refusal refusal_to_add_collector(const Town& town);
/// A collector becomes a worker, as soon as one is home.
bool remove_collector(Town& town);
Refusal refusal_to_remove_collector(const Town& town);

/// Costs `kReplenishCost`.
bool replenish(Game& game, Farm& farm);
Refusal refusal_to_replenish(const Game& game, const Farm& farm);

/// All goods, food, resources, nothing, and round again.
void cycle_trading(Market& market);
void toggle_accept_food(Shrine& shrine);

/// Nothing, both, food, resources, and round again. The arrow between the towns follows.
bool cycle_sharing(Game& game, Town& town, const Town& partner);
Refusal refusal_to_share(const Town& town, const Town& partner);

}  // namespace oozeholm
