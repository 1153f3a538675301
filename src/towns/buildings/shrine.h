// A shrine, where slimes dance around offerings of food until a battle card appears.
#pragma once

#include "towns/buildings/building.h"

namespace oozeholm {

class Shrine;

/// Draws its shrine, so that the dancers pass in front of it and behind it.
class ShrineDepth final : public Instance {
 public:
  explicit ShrineDepth(Shrine& owner);

  void end_step(Game&) override { follow_shrine(); }
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  void follow_shrine();

  bool grey = false;  ///< It came with the island, with a grey shrine.

 private:
  Handle<Shrine> shrine_;
};

/// Makes its one depth companion itself, and takes it along when it goes.
class Shrine final : public Building {
 public:
  static constexpr int kLayouts = 6;

  explicit Shrine(Clan clan) : Building(BuildingKind::kShrine, clan) {}

  void create(Game& game) override;
  void destroy(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  void describe(Fields& fields) override;
  const char* spot_field() const override { return "shrinebuildingposition"; }
  int* store(Good) override { return &slimefood; }

  /// Takes a layout of worker spots. With `kLayouts` the spots stay as they are.
  void arrange_spots(int layout);

  bool acceptfood = true;
  int slimefood = 0;
  int cardcounter = 0;                        ///< Worker-frames toward the next offering.
  int addcardpoint = 0;                       ///< Food offered toward the next card.
  int slimeworkerposition = 0;                ///< The layout.
  int slimeworkerpositioncounter = 0;         ///< Frames toward the dance's next step.
  std::array<Point, kMostWorkers> shrinepos;  ///< In the room.
  Handle<ShrineDepth> instshrinedepth;

 private:
  friend class ShrineDepth;

  bool produce(Game& game) override;
  Task own_task(const TownWorker& worker) const override;
  std::optional<Errand> own_errand(const Town& town) const override;
  void draw_goods(Canvas& canvas) const override;

  void dance();
  void grant_card(Game& game);
};

}  // namespace oozeholm
