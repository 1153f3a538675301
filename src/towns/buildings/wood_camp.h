// A camp whose woodcutters turn the trees of its zone into resources.
#pragma once

#include "towns/buildings/building.h"
#include "towns/trees.h"

namespace oozeholm {

/// The player's camp wakes its trees by itself and fells them. Other clans' camps need none.
class WoodCamp final : public Building {
 public:
  explicit WoodCamp(Clan clan) : Building(BuildingKind::kWoodCamp, clan) {}

  void describe(Fields& fields) override;
  int* store(Good) override { return &slimeresources; }

  int slimeresources = 0;           ///< Waiting for a collector.
  int predictedslimeresources = 0;  ///< Without what collectors are already coming for.

 private:
  bool produce(Game& game) override;
  void keep_up(Game& game) override;
  Task own_task(const TownWorker& worker) const override;
  std::optional<Errand> own_errand(const Town& town) const override;
  std::optional<Trouble> exhaustion() const override;
  void draw_goods(Canvas& canvas) const override;

  void choose_tree(Game& game, Point from);

  Handle<Tree> tree_;  ///< The one being cut.
  int work_done_ = 0;  ///< Worker-frames toward the next log.
  int logs_cut_ = 0;   ///< From that tree.
};

}  // namespace oozeholm
