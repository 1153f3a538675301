/*
 * Runs the economy of the player's towns, one town at a time in order of territory. A visit gives
 * one order per pass and looks at the town afresh before the next: farms are replenished first,
 * then workers are placed, then something is built. The first pass that finds nothing to do, or
 * cannot have what it wants, ends the orders. The price of the last thing wanted stays in
 * savings_, and the markets are set at the end so that they do not trade away what it needs.
 */
#include "support/player/steward.h"

#include <algorithm>

#include "support/player/ambitions.h"
#include "support/player/hands.h"
#include "support/player/orders.h"
#include "towns/army.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/buildings/mine.h"
#include "towns/island.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

using enum BuildingKind;

// Bounds a visit, so that orders which keep succeeding cannot hold up the other towns.
constexpr int kMostOrdersPerVisit = 12;
constexpr int kSlimesPerCollector = 4;
/// Of each good. With less, a town builds only the defences that it must have.
constexpr int kWealth = 140;
/// Below this a town with a barracks keeps its resources for recruits.
constexpr int kResourcesForRecruits = 120;

/// One visit to one town.
class Steward {
 public:
  Steward(Hands& hands, const Town& town, const Ambitions& ambitions)
      : hands_(hands), game_(hands.game()), town_(town), ambitions_(ambitions) {}

  void visit() {
    for (int orders = 0; orders < kMostOrdersPerVisit; ++orders) {
      // Cleared on each pass, so that after the loop it holds the price from the last pass only.
      // If that pass tried to build and was refused, this is what the town saves for.
      savings_ = {};
      if (!replenish() && !employ() && !develop()) break;
    }
    for (const Market& market : here<Market>()) {
      if (market.in_service()) by_taps::set_trading(hands_, market, goods_to_spare());
    }
  }

 private:
  template <class T>
  std::vector<std::reference_wrapper<const T>> here() const {
    std::vector<std::reference_wrapper<const T>> found;
    for (const T& each : game_.room.all<T>()) {
      // Things belong to the town whose territory number they carry, whoever owns them.
      if (each.linkedtotown == town_.linkedtotown) found.emplace_back(each);
    }
    return found;
  }

  bool has_trees(const PlotObject& plot) const {
    // Both are needed: the plot must allow for resources, and trees must still stand in its zone.
    return plot.availableresourcesonplot &&
           game_.room.first<Island>()->forests.has_trees(game_, plot.treezone);
  }

  bool is_spent(const Building& building) const {
    return building.kind == kWoodCamp && !has_trees(building);
  }

  // Buildings under sale and wood camps without trees do not count, so develop() treats them as
  // missing and may plan a replacement.
  int count(BuildingKind kind) const {
    return static_cast<int>(std::ranges::count_if(here<Building>(), [&](const Building& each) {
      return each.kind == kind && !each.beingsold && !is_spent(each);
    }));
  }

  // ---- Workers ----

  bool replenish() {
    return std::ranges::any_of(here<Farm>(),
                               [&](const Farm& farm) { return by_taps::replenish(hands_, farm); });
  }

  bool has_work(const Workplace& place) const {
    // A workplace that is not a Building has no trees to run out of, so takes_workers() alone
    // decides.
    const auto* building = dynamic_cast<const Building*>(&place);
    return place.takes_workers() && !(building && is_spent(*building));
  }

  int jobs() const {
    return kMostWorkers *
           static_cast<int>(std::ranges::count_if(
               here<Workplace>(), [&](const Workplace& at) { return has_work(at); }));
  }

  bool employ() {
    const int collectors =
        town_.slimeresourcecolletors - town_.slimeresourcecolletorstochangetoslimeworkers;
    // One collector for every four free slimes, rounded up: 8 give (8 + 3) / 4 = 2, 9 give 3, and
    // none give 0. Collectors that are already changing back to workers are left out of the count
    // above.
    const int wanted =
        (town_.totalslimeworkersfree + kSlimesPerCollector - 1) / kSlimesPerCollector;
    if (collectors < wanted && by_taps::add_collector(hands_, town_)) return true;

    const Workplace* emptiest = nullptr;
    const Workplace* fullest = nullptr;
    for (const Workplace& place : here<Workplace>()) {
      if (!has_work(place)) {
        // Places without work are emptied before anyone is hired, so their workers can go
        // elsewhere. If there is nobody to take out, the search goes on.
        if (by_taps::remove_worker(hands_, place)) return true;
        continue;
      }
      if (!emptiest || place.staff() < emptiest->staff()) emptiest = &place;
      if (!fullest || place.staff() > fullest->staff()) fullest = &place;
    }
    // No place with work, or even the emptiest one is full.
    if (!emptiest || emptiest->staff() == kMostWorkers) return false;
    if (town_.slimeworkers > 0) return by_taps::add_worker(hands_, *emptiest);
    if (collectors > wanted) return by_taps::remove_collector(hands_, town_);
    // With nobody idle, a worker moves only to a place that has none. Staffs of 3 and 0 become 2
    // and 0, and the next pass makes them 2 and 1. Asking for more than one at the fullest place
    // keeps two places from passing a single worker back and forth.
    return emptiest->staff() == 0 && fullest->staff() > 1 &&
           by_taps::remove_worker(hands_, *fullest);
  }

  // ---- Building ----

  const PlotIcon* free_plot(BuildingKind kind) const {
    const PlotIcon* best = nullptr;
    for (const PlotIcon& plot : here<PlotIcon>()) {
      if (plot.under_camp(game_) || (kind == kWoodCamp && !has_trees(plot))) continue;
      // The first free plot wins, unless it has trees and a later one has none: wooded plots are
      // kept for wood camps. For a wood camp every candidate has trees, so the first one stays.
      if (!best || (has_trees(*best) && !has_trees(plot))) best = &plot;
    }
    return best;
  }

  /// What the town should have, the most urgent first.
  std::vector<BuildingKind> plan() const {
    std::vector kinds{kFarm};
    // A productive mine takes the place of a wood camp.
    if (std::ranges::none_of(here<Mine>(), &Mine::productive)) kinds.push_back(kWoodCamp);
    kinds.push_back(kMarket);
    if (ambitions_.cards) kinds.push_back(kShrine);
    kinds.push_back(kBarracks);
    // The first barracks cannot wait for a plot.
    const auto ours = [](const Building& each) { return each.owner == Clan::kGreen; };
    if (!game_.room.all<Building>(kBarracks).where(ours).any() || is_bastion()) {
      // Moves the barracks from last to second: farm, wood camp, market, barracks becomes farm,
      // barracks, wood camp, market.
      std::rotate(kinds.begin() + 1, kinds.end() - 1, kinds.end());
    }
    return kinds;
  }

  const Building* surplus(const std::vector<BuildingKind>& wanted) const {
    for (const Building& building : here<Building>()) {
      // A sale met on the way ends the search, since it will free a plot by itself.
      if (building.beingsold) return nullptr;
      const bool useful =
          building.kind == kWoodCamp || std::ranges::count(wanted, building.kind) > 0;
      // Spare is a kind outside the plan, a wood camp without trees, or one of several of a kind.
      // A wood camp that still has trees is not spare merely because a mine has replaced it in the
      // plan.
      if (!useful || is_spent(building) || count(building.kind) > 1) return &building;
    }
    return nullptr;
  }

  bool develop() {
    const bool crowded = town_.predictedtownlevel >= kHighestTownLevel;
    // Houses come first while there are no more slimes than jobs. The result is returned even if
    // the house cannot be paid for, so the visit ends there and the town saves for it.
    if (!crowded && count(kFarm) > 0 && town_.totalslimeworkersfree <= jobs()) {
      return improve(TownWork::kHouse);
    }
    const std::vector<BuildingKind> wanted = plan();
    for (const BuildingKind kind : wanted) {
      if (count(kind) > 0) continue;
      // The most urgent missing kind that has a plot ends the search, affordable or not; cheaper
      // things further down must not eat up its savings.
      if (const PlotIcon* plot = free_plot(kind)) return build(*plot, kind);
      const Building* spare = surplus(wanted);
      // Without a plot, a spare building is sold to make room, but not for a wood camp, which
      // needs a plot with trees. If nothing is spare, the next kind gets its chance.
      if (spare && kind != kWoodCamp) return by_taps::sell(hands_, *spare);
    }
    const bool short_of_hands = town_.slimeworkers == 0;
    if (!crowded && (short_of_hands || ambitions_.houses)) return improve(TownWork::kHouse);
    return fortify() || fill_plot();
  }

  bool is_bastion() const { return town_.linkedtotown == ambitions_.territory_to_hold; }

  bool fortify() {
    // The bastion, and any town while walls are an ambition, may save up for defences; others
    // build them only out of plenty.
    if (!ambitions_.walls && !is_bastion() && !town_.can_pay({kWealth, kWealth})) return false;
    if (town_.watchtower < kMostWatchtowers) return improve(TownWork::kWatchtower);
    return !town_.gatewall && improve(TownWork::kGatewall);
  }

  bool fill_plot() {
    // Keeps the two kinds level: with one of each it adds a market, and with two markets and one
    // farm a farm.
    const BuildingKind kind = count(kMarket) > count(kFarm) ? kFarm : kMarket;
    const PlotIcon* plot = free_plot(kind);
    // A defence that fortify() could not afford has left its price in savings_, and then the plot
    // stays empty rather than delaying it.
    return plot && savings_ == Cost{} && build(*plot, kind);
  }

  bool build(const PlotIcon& plot, BuildingKind kind) {
    // Noted before the order is given, so that a refusal leaves the price behind for
    // goods_to_spare().
    savings_ = kBuildingCosts[kind];
    return by_taps::build(hands_, plot, kind);
  }

  bool improve(TownWork work) {
    savings_ = kTownWorkCosts[work];
    return by_taps::improve(hands_, town_, work);
  }

  Trading goods_to_spare() const {
    const int resources_kept = count(kBarracks) > 0 ? kResourcesForRecruits : savings_.resources;
    // Food may go if the price still fits after a full load has left, or lies within the town's
    // reserve anyway. With nothing to save for, the price is 0 and food is always offered.
    const bool food = savings_.food <= std::max(kTownReserve, town_.townslimefood.held - kFullLoad);
    if (town_.townslimeresources.held < resources_kept)
      return food ? Trading::kFood : Trading::kNone;
    return food ? Trading::kAll : Trading::kResources;
  }

  Hands& hands_;
  const Game& game_;
  const Town& town_;
  const Ambitions& ambitions_;
  Cost savings_;  ///< The price of what the town is waiting to afford.
};

}  // namespace

void manage_towns(Hands& hands, const Ambitions& ambitions) {
  for (int territory = 1; territory <= kMostTerritories; ++territory) {
    // A territory may have no town, and one may have changed hands since the last round. Each
    // visit has a Steward of its own, so no savings pass from one town to the next.
    const Town* town = town_of(hands.game(), territory);
    if (town && town->owner == Clan::kGreen) Steward(hands, *town, ambitions).visit();
  }
}

}  // namespace oozeholm
