// A count of what a rival town's territory lives on.
#pragma once

#include "core/game.h"
#include "towns/buildings/building.h"
#include "towns/town/town.h"

namespace oozeholm {

/// The town's own buildings by kind. Productive mines count among the wood camps.
using Census = PerBuildingKind<int>;

enum class Counting { kAll, kNotOnSale };

Census take_census(const Game& game, const Town& town, Counting counting);

/// The buildings of one kind that the town's clan has in its territory.
template <class AnyGame>
auto buildings_of(AnyGame& game, const Town& town, BuildingKind kind) {
  return game.room.template all<Building>(kind).where([&town](const Building& building) {
    return building.owner == town.owner && building.linkedtotown == town.linkedtotown;
  });
}

}  // namespace oozeholm
