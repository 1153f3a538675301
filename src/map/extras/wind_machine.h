// The wind machine of level 3. It charges while the player holds its town, and draws the red raids.
#pragma once

#include "towns/town/plot.h"

namespace oozeholm {

/// It is selected like anything on a plot, but takes none.
class WindMachine final : public PlotObject {
 public:
  enum Timer { kSpinUp = 0 };
  static constexpr int kTerritory = 3;

  WindMachine();

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_specialbuilding"; }
  void describe(Fields& fields) override;

  /// For the ending: from the next frame on it blows a gale over the island.
  void spin_up() { arm(kSpinUp, 1); }

  int leveltimer = 0;  ///< Frames for which it has charged.
  int percentagecomplete = 0;
  bool completebuilding = false;

 private:
  Clan holder(const Game& game) const;
  bool charging(const Game& game) const;
  void charge(Game& game);
  double wanted_spin(const Game& game) const;
  void draw_gauge(const Game& game, Canvas& canvas) const;

  double rotor_angle_ = 0;
  double spin_ = 0;  ///< Degrees a frame.
  std::optional<int> gale_since_;
};

}  // namespace oozeholm
