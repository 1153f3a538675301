/*
 * Keeps the town's count of barracks or archery ranges.
 */
#include "towns/buildings/army_building.h"

#include <algorithm>

#include "platform/fields.h"
#include "towns/town/town.h"

namespace oozeholm {

void ArmyBuilding::count_in(Town& town, int change) const {
  // Every kind but `kBarracks` counts as archery.
  int& standing = kind == BuildingKind::kBarracks ? town.barracksinzone : town.archeryinzone;
  // Taking one from 0 leaves 0.
  standing = std::max(0, standing + change);
}

void ArmyBuilding::describe(Fields& fields) {
  Building::describe(fields);
  fields.add("showunitinfo", showunitinfo);
}

}  // namespace oozeholm
