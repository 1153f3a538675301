/*
 * Counts a territory's buildings by kind, leaving out those on sale if asked.
 */
#include "towns/rivals/census.h"

#include "towns/buildings/mine.h"

namespace oozeholm {

Census take_census(const Game& game, const Town& town, Counting counting) {
  const auto counts = [counting](const Building& building) {
    return counting == Counting::kAll || !building.beingsold;
  };
  Census census;
  for (const BuildingKind kind : kBuildingKinds) {
    census[kind] = buildings_of(game, town, kind).where(counts).count();
  }
  // Comes after the loop, whose assignment would wipe these out. Ownership is not compared, so a
  // mine in the territory counts whoever holds it.
  for (const Mine& mine : game.room.all<Mine>()) {
    census[BuildingKind::kWoodCamp] += mine.linkedtotown == town.linkedtotown && mine.productive();
  }
  return census;
}

}  // namespace oozeholm
