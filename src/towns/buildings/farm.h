// A field that grows food until its soil is spent.
#pragma once

#include "towns/buildings/building.h"

namespace oozeholm {

class Farm final : public Building {
 public:
  explicit Farm(Clan clan) : Building(BuildingKind::kFarm, clan) {}

  void describe(Fields& fields) override;
  int* store(Good) override { return &slimefood; }

  bool exhausted() const { return totalstartingslimefood <= 0; }
  void replenish() { totalstartingslimefood = totalstartingslimefoodreplenish; }

  int slimefood = 0;                        ///< Waiting for a collector.
  int totalslimefoodcounter = 0;            ///< Worker-frames toward the next food.
  int totalstartingslimefood = kFarmYield;  ///< What it can still grow.
  int totalstartingslimefoodreplenish = kFarmYield;

 private:
  bool produce(Game& game) override;
  void keep_up(Game& game) override;
  Task own_task(const TownWorker& worker) const override;
  std::optional<Errand> own_errand(const Town& town) const override;
  std::optional<Trouble> exhaustion() const override;
  int finished_frame() const override;
  void draw_goods(Canvas& canvas) const override;

  void replenish_unasked(Game& game);
};

}  // namespace oozeholm
