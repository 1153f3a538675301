// A mine. It comes with the island, belongs to its territory's owner, and runs out for good.
#pragma once

#include "towns/buildings/workplace.h"

namespace oozeholm {

class Mine final : public Workplace {
 public:
  void create(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_mine"; }
  void describe(Fields& fields) override;

  bool productive() const { return totalstartingslimeresources > 0; }
  bool takes_workers() const override { return productive(); }
  Task task_of(const TownWorker& worker) const override;
  const char* spot_field() const override { return "minebuildingposition"; }
  std::optional<Errand> errand(const Town& town) const override;
  int* store(Good) override { return &slimeresources; }

  int totalstartingslimeresources = kMineYield;  ///< Left in the ground.
  int slimeresources = 0;                        ///< Waiting for a collector.
  int predictedslimeresources = 0;               ///< Without what collectors are coming for.
  Point minedropoff{24, 20};                     ///< From the mine to that pile.

 private:
  bool work(Game& game) override;
  void keep_up(Game& game) override;
  std::optional<Trouble> exhaustion() const override;

  int work_done_ = 0;  ///< Worker-frames toward the next stone.
};

}  // namespace oozeholm
