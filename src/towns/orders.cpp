/*
 * Checks and carries out the player's orders to towns, buildings and workers. An order that can be
 * refused has a function that returns the first reason against it and changes nothing; the order
 * calls it before touching any state, so a refusal leaves nothing half done. Workers move between
 * the town's free count and a workplace's requests, and collectors are counted apart from both.
 * Cycling a market's trade and toggling a shrine's food have no such check.
 */
#include "towns/orders.h"

#include "core/game.h"
#include "towns/island.h"
#include "towns/makers.h"
#include "towns/town/construction_site.h"

namespace oozeholm {
namespace {

// Only goods held count, not those on their way: with 30 food held and 50 predicted, a cost of 40
// is refused. If both goods are short, food is the one reported.
Refusal refusal_to_pay(const Town* town, Cost cost) {
  if (!town || town->owner != Clan::kGreen) return Refusal::kNotYours;
  if (town->townslimefood.held < cost.food) return Refusal::kNotEnoughFood;
  if (town->townslimeresources.held < cost.resources) return Refusal::kNotEnoughResources;
  return Refusal::kNone;
}

/// The plot lies by a tree zone in which a tree still stands: a felled one leaves only its stump.
bool has_wood(const Game& game, const PlotIcon& plot) {
  const Island* island = game.room.first<Island>();
  return plot.availableresourcesonplot && island && island->forests.has_trees(game, plot.treezone);
}

// A house is measured by the predicted level, not the present one. The gate wall is a plain yes or
// no, so a town can have it once.
bool at_limit(const Town& town, TownWork work) {
  if (work == TownWork::kHouse) return town.predictedtownlevel >= kHighestTownLevel;
  return work == TownWork::kWatchtower ? town.watchtower >= kMostWatchtowers : town.gatewall;
}

/// The value after this one in an enum of four.
template <class Enum>
Enum next_of_four(Enum value) {
  // Wraps from 3 back to 0, which relies on the enumerators being numbered 0 to 3.
  return static_cast<Enum>((static_cast<int>(value) + 1) % 4);
}

}  // namespace

Refusal refusal_to_build(const Game& game, const PlotIcon& plot, BuildingKind kind) {
  if (plot.owner != Clan::kGreen) return Refusal::kNotYours;
  if (plot.under_camp(game)) return Refusal::kCampOnPlot;
  if (kind == BuildingKind::kWoodCamp && !has_wood(game, plot)) return Refusal::kNoTrees;
  return refusal_to_pay(town_of(game, plot.linkedtotown), kBuildingCosts[kind]);
}

Building* build(Game& game, PlotIcon& plot, BuildingKind kind) {
  if (refusal_to_build(game, plot, kind) != Refusal::kNone) return nullptr;
  // The town cannot be null here, as the check above refuses a plot without one.
  town_of(game, plot.linkedtotown)->pay(kBuildingCosts[kind]);
  Building& building = make_building(game, plot, kind);
  // The result is ignored on purpose of the order: with no free worker the building still goes up,
  // only without a request for one.
  add_worker(game, building);
  return &building;
}

Refusal refusal_to_improve(const Town& town, TownWork work) {
  // The limit is tested first, so a town at its limit gets `kAtLimit` even when it also lacks the
  // goods.
  return at_limit(town, work) ? Refusal::kAtLimit : refusal_to_pay(&town, kTownWorkCosts[work]);
}

bool improve(Game& game, Town& town, TownWork work) {
  if (refusal_to_improve(town, work) != Refusal::kNone) return false;
  begin_work(game, town, work);
  if (work == TownWork::kHouse) {
    // The new slimes join both counts when the house is ordered, so they can be assigned from then
    // on.
    town.slimeworkers += kSlimesPerLevel;
    town.totalslimeworkersfree += kSlimesPerLevel;
  }
  return true;
}

Refusal refusal_to_sell(const Building& building) {
  if (building.owner != Clan::kGreen) return Refusal::kNotYours;
  return building.beingsold ? Refusal::kBeingSold : Refusal::kNone;
}

bool sell(Game& game, Building& building) {
  if (refusal_to_sell(building) != Refusal::kNone) return false;
  // Once set, this makes a second sale of the same building fail, so its crew is sent home by one
  // order only.
  building.beingsold = true;
  building.dismiss_everyone(game);
  return true;
}

Refusal refusal_to_add_worker(const Game& game, const Workplace& workplace) {
  const Town* town = town_of(game, workplace.linkedtotown);
  if (!town || workplace.owner != Clan::kGreen) return Refusal::kNotYours;
  if (!workplace.takes_workers()) return Refusal::kNoWorkHere;
  // Staff includes workers still asked for or walking: 2 at work, 1 on the way and 1 requested
  // count as 4. Counting arrivals alone would let requests exceed the crew's spots.
  if (workplace.staff() >= kMostWorkers) return Refusal::kAtLimit;
  return town->slimeworkers > 0 ? Refusal::kNone : Refusal::kNoFreeWorker;
}

bool add_worker(Game& game, Workplace& workplace) {
  if (refusal_to_add_worker(game, workplace) != Refusal::kNone) return false;
  // The worker leaves the free count as soon as it is requested, so two workplaces cannot claim
  // the same one.
  --town_of(game, workplace.linkedtotown)->slimeworkers;
  ++workplace.workerrequest;
  return true;
}

Refusal refusal_to_remove_worker(const Workplace& workplace) {
  if (workplace.owner != Clan::kGreen) return Refusal::kNotYours;
  return workplace.staff() > 0 ? Refusal::kNone : Refusal::kNobodyToRemove;
}

bool remove_worker(Game& game, Workplace& workplace) {
  if (refusal_to_remove_worker(workplace) != Refusal::kNone) return false;
  workplace.dismiss_worker(game);
  return true;
}

Refusal refusal_to_add_collector(const Town& town) {
  if (town.owner != Clan::kGreen) return Refusal::kNotYours;
  const bool somebody =
      town.slimeworkers > 0 || town.slimeresourcecolletorstochangetoslimeworkers > 0;
  return somebody ? Refusal::kNone : Refusal::kNoFreeWorker;
}

bool add_collector(Town& town) {
  if (refusal_to_add_collector(town) != Refusal::kNone) return false;
  // A collector due to become a worker is kept on before a free worker is used. It is still in the
  // collector total, so only the mark goes: 5 collectors with 2 leaving become 5 with 1 leaving,
  // and no worker is spent.
  if (int& leaving = town.slimeresourcecolletorstochangetoslimeworkers; leaving > 0) {
    --leaving;
    return true;
  }
  --town.slimeworkers;
  ++town.slimeresourcecolletors;
  ++town.slimeresourcecolletorsfree;
  return true;
}

Refusal refusal_to_remove_collector(const Town& town) {
  if (town.owner != Clan::kGreen) return Refusal::kNotYours;
  const bool somebody =
      town.slimeresourcecolletors > town.slimeresourcecolletorstochangetoslimeworkers;
  return somebody ? Refusal::kNone : Refusal::kNobodyToRemove;
}

bool remove_collector(Town& town) {
  if (refusal_to_remove_collector(town) != Refusal::kNone) return false;
  ++town.slimeresourcecolletorstochangetoslimeworkers;
  town.retrain_free_collectors();
  return true;
}

Refusal refusal_to_replenish(const Game& game, const Farm& farm) {
  if (farm.beingsold) return Refusal::kBeingSold;
  if (!farm.exhausted()) return Refusal::kNotExhausted;
  // Ownership is tested only here, as part of paying, so a farm that is not exhausted reports that
  // first.
  return refusal_to_pay(town_of(game, farm.linkedtotown), kReplenishCost);
}

bool replenish(Game& game, Farm& farm) {
  if (refusal_to_replenish(game, farm) != Refusal::kNone) return false;
  town_of(game, farm.linkedtotown)->pay(kReplenishCost);
  farm.replenish();
  return true;
}

void cycle_trading(Market& market) { market.trading = next_of_four(market.trading); }

void toggle_accept_food(Shrine& shrine) { shrine.acceptfood = !shrine.acceptfood; }

Refusal refusal_to_share(const Town& town, const Town& partner) {
  if (town.owner != Clan::kGreen || partner.owner != Clan::kGreen) return Refusal::kNotYours;
  return town.slot_toward(partner) ? Refusal::kNone : Refusal::kNotLinked;
}

bool cycle_sharing(Game& game, Town& town, const Town& partner) {
  if (refusal_to_share(town, partner) != Refusal::kNone) return false;
  // A reference into the town's own slot, so the next line changes the stored status. The slot
  // exists because the check above refuses unlinked towns.
  Sharing& status = town.slot_toward(partner)->status;
  status = next_of_four(status);
  for (SharingArrow& arrow : game.room.all<SharingArrow>()) {
    // Arrows keep their own copy of the status and would go on showing the old one without this.
    if (arrow.joins(town, partner)) arrow.arrowimage = status;
  }
  return true;
}

}  // namespace oozeholm
