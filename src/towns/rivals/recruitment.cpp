#include "towns/rivals/recruitment.h"

#include <algorithm>

#include "towns/indicators.h"
#include "towns/makers.h"
#include "towns/rivals/census.h"
#include "towns/territory.h"

namespace oozeholm {
namespace {

using enum UnitKind;

/// The kinds that cost no resources come first.
constexpr UnitKind kMeleeKinds[]{kSlime, kBig, kMedium, kHeavy};
constexpr UnitKind kRangedKinds[]{kSlinger, kSpear, kArcher};
/// With a thinner front line than this, a town without a barracks recruits only spear slimes.
constexpr int kSoundFrontLine = 22;

/// The last of those in the territory that have room.
Army* open_army(Game& game, const Town& town) {
  Army* open = nullptr;
  for (Army& army : game.room.all<Army>(town.owner)) {
    if (!army.on_island()) continue;
    army.linkedtotown = territory_at(game, army.position());
    if (army.linkedtotown == town.linkedtotown && army.size() < kFullArmySize) open = &army;
  }
  return open;
}

Army* raise_army(Game& game, const Town& town) {
  int& armies = game.globals.currentarmycount[town.owner];
  if (armies >= game.globals.maxarmycount[town.owner]) return nullptr;

  const BuildingKind kind =
      town.barracksinzone > 0 ? BuildingKind::kBarracks : BuildingKind::kArchery;
  const Building* home = nullptr;
  for (const Building& building : buildings_of(game, town, kind)) {
    if (!home || building.plot < home->plot) home = &building;
  }
  if (!home) return nullptr;
  ++armies;
  Army& army = make_army(game, home->position(), town.owner);
  army.linkedtotown = town.linkedtotown;
  return &army;
}

int front_line(const UnitCounts& units) {
  return units[kSlime] + units[kMedium] + units[kHeavy] + units[kSpear] +
         units[kBig] * kUnitTerms[kBig].weight;
}

UnitKind choose_ranged(Game& game, const Town& town, const Army& army, bool resource_income) {
  if (!resource_income) return kSlinger;
  if (town.barracksinzone <= 0 && front_line(army.units) < kSoundFrontLine) return kSpear;
  return game.random.pick(kRangedKinds);
}

int most_of(UnitKind kind, int room, int coins) {
  const UnitTerms& terms = kUnitTerms[kind];
  return std::min({room / terms.weight, terms.most_per_turn, coins / terms.coins});
}

/// A town that is short of goods pays what it has, and still gets the units.
void enlist(Game& game, Town& town, Army& army, UnitKind kind, int count) {
  const UnitTerms& terms = kUnitTerms[kind];
  army.units[kind] += count;
  game.globals.coins[town.owner] -= count * terms.coins;
  town.pay({std::min(count * terms.goods.food, town.townslimefood.held),
            std::min(count * terms.goods.resources, town.townslimeresources.held)});
}

}  // namespace

void recruit(Game& game, Town& town, bool resource_income) {
  const bool barracks = town.barracksinzone > 0;
  const bool archery = town.archeryinzone > 0;
  const int& coins = game.globals.coins[town.owner];
  if ((!barracks && !archery) || coins < kCoinsToRecruit) return;

  Army* army = open_army(game, town);
  if (!army) army = raise_army(game, town);
  if (!army) return;

  // With both buildings each recruits half of what it could alone.
  const int room = kFullArmySize - army->size();
  if (barracks) {
    const UnitKind kind = kMeleeKinds[game.random.up_to(resource_income ? 3 : 1)];
    const int most = most_of(kind, room, coins);
    enlist(game, town, *army, kind, archery ? (most + 1) / 2 : most);
  }
  if (archery) {
    const UnitKind kind = choose_ranged(game, town, *army, resource_income);
    const int most = most_of(kind, room, coins);
    enlist(game, town, *army, kind, barracks ? most / 2 : most);
  }
  show_recruits(game, *army);
}

}  // namespace oozeholm
