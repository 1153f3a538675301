// Says whether a battle that has ended was won or lost, and then leads back to the island.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class ResultBanner final : public Instance {
 public:
  static constexpr Point kPlace{600, 70};
  enum Timer { kVerdict, kCurtain, kReturn };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_text_battle_won_lost"; }

  bool shows_victory() const;
  bool shows_defeat() const;
};

}  // namespace oozeholm
