// A unit other than a king: it can be stunned, keeps its row at first, and marches out at the end.
#pragma once

#include "units/balance.h"
#include "units/unit.h"

namespace oozeholm {

class Soldier : public Unit {
 public:
  void timer(Game& game, int which) override;
  void step(Game& game) final;
  void describe(Fields& fields) override;
  void begin_battle() override { arm(kOpeningEnd, kOpeningFrames); }

  /// Gives up its row and any first strike, and fights freely at walking speed.
  void leave_opening();

  bool startingfight = true;  ///< It keeps to its row.
  bool firststrike = false;   ///< It has a target to charge.
  double maxslimespeed = kWalkingSpeed;

 protected:
  using Unit::Unit;

  /// One step of the fight. `enemy` is where the nearest one stands.
  virtual void fight(Game& game, Point enemy) = 0;

  void approach(Game& game, Point enemy, Range range);
  /// Stands as it last faced when it has not moved.
  void walk_or_stand(bool moved);

  /// Closes in, faces the enemy and winds up. In the step of the release, gives the point from
  /// which the projectile leaves.
  std::optional<Point> take_aim(Game& game, Point enemy, const ShootingStats& stats,
                                SlimePose wind_up);

 private:
  void fall(Game& game);
  void stand_stunned();
  void show_stun_star(Game& game) const;
  void march_out(Game& game);
  Point release_point(double hand_offset) const;

  Facing lastdirection_ = Facing::kRight;  ///< The letter of its last walk or shot.
};

}  // namespace oozeholm
