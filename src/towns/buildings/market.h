// A market, where traders sell the town's goods for the clan's coins.
#pragma once

#include <array>

#include "towns/buildings/building.h"

namespace oozeholm {

enum class Trading { kAll, kFood, kResources, kNone, kCount };

class Market final : public Building {
 public:
  static constexpr int kPlaces = 4;

  explicit Market(Clan clan) : Building(BuildingKind::kMarket, clan) {}

  void describe(Fields& fields) override;
  const char* spot_field() const override { return "marketbuildingposition"; }
  int* store(Good good) override { return good == Good::kFood ? &slimefood : &slimeresources; }

  /// Sets the piles on show from the goods it holds.
  void lay_out_goods();

  Trading trading = Trading::kAll;
  int slimefood = 0;
  int slimeresources = 0;
  int coincounter = 0;           ///< Worker-frames toward the next coin.
  int slimefoodcoincounter = 0;  ///< Coins made from food so far.
  int slimeresourcescoincounter = 0;
  std::array<Pile, kPlaces> drawingplaces{};

 private:
  bool produce(Game& game) override;
  void keep_up(Game& game) override;
  std::optional<Errand> own_errand(const Town& town) const override;
  void draw_goods(Canvas& canvas) const override;

  bool trades(Good good) const;
  std::optional<Good> next_to_sell() const;
};

}  // namespace oozeholm
