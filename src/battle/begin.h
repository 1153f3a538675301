// The button that ends the preparation and starts the fight, and the banner above it.
#pragma once

#include "battlefield/battle_state.h"

namespace oozeholm {

class BeginButton final : public Preparation {
 public:
  static constexpr Point kPlace{600, 176};
  enum Timer { kWalkedIn };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_battlebeginbutton"; }
  void describe(Fields& fields) override;

  bool buttonpress = false;  ///< It can be pressed.

 private:
  void start_battle(Game& game);
};

/// Flies off the top of the screen when the fight starts.
class BeginBanner final : public Instance {
 public:
  static constexpr Point kPlace{600, 70};
  enum Timer { kGone };

  BeginBanner();

  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_text_begin_battle"; }
  void describe(Fields& fields) override;

 private:
  double yposition_ = kPlace.y;
};

}  // namespace oozeholm
