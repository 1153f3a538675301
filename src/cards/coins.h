// The counter of the player's coins, and the magnet that gathers them from the field.
#pragma once

#include "cards/icon_bar.h"

namespace oozeholm {

class CoinCounter final : public Instance {
 public:
  static constexpr Point kPlace{50, 627};

  CoinCounter();

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_coinsbattle"; }
};

/// The icon of the magnet card. Every coin flies into it.
class CoinMagnet final : public SlotIcon {
 public:
  enum Timer { kStar = 0 };

  CoinMagnet() : SlotIcon(Clan::kGreen, CardKind::kMagnet) {}

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void describe(Fields& fields) override;

 private:
  int starcounter_ = 60;  ///< Stars still to show, one a frame.
};

}  // namespace oozeholm
