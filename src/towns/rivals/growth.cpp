/*
 * Grows a rival town by one step when its turn asks for it. A house brings slimes, split between
 * collectors and workers; a plot gets what the census shows to be missing; defences go up one at a
 * time, towers first. Nothing here checks that the town can pay, so the caller must do so
 * beforehand.
 */
#include "towns/rivals/growth.h"

#include <algorithm>

#include "towns/makers.h"
#include "towns/town/construction_site.h"

namespace oozeholm {
namespace {

using enum BuildingKind;

struct Choice {
  BuildingKind kind;
  // Worked out from `kind`, so it must stay declared after it.
  Cost cost = kBuildingCosts[kind];
};

PlotIcon* lowest_free_plot(Game& game, const Town& town) {
  for (int plot = 1; plot <= kMostPlots; ++plot) {
    const auto is_free = [&](const PlotIcon& icon) {
      return icon.linkedtotown == town.linkedtotown && icon.plot == plot && !icon.under_camp(game);
    };
    if (PlotIcon* icon = game.room.all<PlotIcon>().where(is_free).first()) return icon;
  }
  return nullptr;
}

BuildingKind either(Random& random, BuildingKind first, BuildingKind second) {
  return random.up_to(1) == 0 ? first : second;
}

/// For a territory that has an income of every kind and an army building.
BuildingKind choose_extra(Random& random, const Census& census) {
  // Market and shrine get a third each. The last third goes to a missing barracks, then to a
  // missing archery range; with both present it is split evenly between market and shrine.
  const int draw = random.up_to(2);
  if (draw > 0) return draw == 1 ? kMarket : kShrine;
  const BuildingKind otherwise = either(random, kMarket, kShrine);
  if (census[kBarracks] == 0) return kBarracks;
  return census[kArchery] == 0 ? kArchery : otherwise;
}

Choice choose_building(Random& random, const Census& census, bool has_trees) {
  const bool can_recruit = census[kBarracks] + census[kArchery] > 0;
  if (census[kFarm] == 0) return {kFarm};
  if (census[kWoodCamp] == 0) {
    if (has_trees) return {kWoodCamp};
    // Whatever goes up here in place of a wood camp is charged at the wood camp's price.
    return {can_recruit ? either(random, kMarket, kShrine) : kBarracks, kBuildingCosts[kWoodCamp]};
  }
  if (!can_recruit) return {either(random, kBarracks, kArchery)};
  if (census[kMarket] == 0) return {kMarket};
  return {choose_extra(random, census)};
}

}  // namespace

void add_house(Game& game, Town& town) {
  int collectors = 1;
  if (town.predictedtownlevel == 1 && town.totalslimeworkersfree == 0) {
    town.pay(kTownWorkCosts[TownWork::kHouse]);
  } else {
    begin_work(game, town, TownWork::kHouse);
    // Aims at one collector for each level above the first. At level 4 with 1 collector, 3 are
    // wanted, so 2 of the 3 newcomers collect and 1 works.
    const int wanted = town.predictedtownlevel - 1;
    collectors = std::clamp(wanted - town.slimeresourcecolletors, 0, kSlimesPerLevel);
  }
  town.slimeresourcecolletors += collectors;
  town.slimeresourcecolletorsfree += collectors;
  town.slimeworkers += kSlimesPerLevel - collectors;
  town.totalslimeworkersfree += kSlimesPerLevel;
}

void build_on_plot(Game& game, Town& town, const Census& census) {
  PlotIcon* plot = lowest_free_plot(game, town);
  if (!plot) return;
  const Choice choice = choose_building(game.random, census, plot->availableresourcesonplot);
  create_building(game, plot->position() + kBuildingOffset, choice.kind, town.owner);
  town.pay(choice.cost);
}

void fortify(Game& game, Town& town) {
  if (town.watchtower < kMostWatchtowers) {
    begin_work(game, town, TownWork::kWatchtower);
  } else if (!town.gatewall) {
    begin_work(game, town, TownWork::kGatewall);
  }
}

}  // namespace oozeholm
