// A barracks or an archery range. It needs workers only to be built.
#pragma once

#include "towns/buildings/building.h"

namespace oozeholm {

class ArmyBuilding final : public Building {
 public:
  ArmyBuilding(BuildingKind what, Clan clan) : Building(what, clan) {}

  void describe(Fields& fields) override;
  bool takes_workers() const override { return !beingsold && !completebuilding; }

  bool showunitinfo = false;  ///< Units are being bought here.

 private:
  bool produce(Game&) override { return false; }
  bool needs_collectors() const override { return false; }
  void count_in(Town& town, int change) const override;
};

}  // namespace oozeholm
