// What every fighting slime has in common, from the smallest to a king.
#pragma once

#include "battlefield/battle_state.h"
#include "battlefield/combatant.h"
#include "core/art/slimes.h"

namespace oozeholm {

class Unit : public Combatant {
 public:
  /// The timers of all kinds of unit, together so that no number is taken twice.
  enum Timer {
    kSpearSpent = 0,
    kRemoval = 1,
    kWalkInEnd = 2,
    kStunEnd = 3,
    kStunStar = 4,
    kCardFirstStrike = 5,
    kEnemyChoice = 8,
    kOpeningEnd = 9,
    kNaturalFirstStrike = 10,
    kCharge = 11,
  };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  UnitKind kind() const { return kind_; }

  /// Begin has been pressed.
  virtual void begin_battle() {}
  /// A melee unit of the front column, which a first strike card can send charging.
  virtual bool at_front() const { return false; }
  /// Does nothing to a unit that is not at the front.
  virtual void play_first_strike_card() {}
  /// A king stays behind its walls. Other units pay no heed.
  virtual void hold_back() {}

 protected:
  Unit(Clan clan, UnitKind kind);

  Side side() const { return side_; }
  Combatant* enemy_nearest_to(Game& game, Point point) const;
  double distance_to(Point point) const { return distance(position(), point); }
  void face(Point point) { set_direction(direction_between(position(), point)); }

  void take_depth();
  void walk_in_or_wait();
  /// One step that goes around the unit's own clan, but not around enemies.
  void step_toward(Game& game, Point goal, double length);
  /// Whether it has moved since the last call.
  bool note_movement();

  /// The letter of the sprite that is seen to face that way, given the unit's mirroring.
  Facing letter_for(Facing facing) const { return image_xscale < 0 ? mirrored(facing) : facing; }
  Facing facing_letter() const { return letter_for(facing_of(direction())); }
  Facing forward_letter() const;
  /// The running frame carries over from pose to pose.
  void show(SlimePose pose, Facing letter);
  SlimePose pose() const { return pose_; }

  /// Leaves a corpse, lowers the clan's count and has the unit removed in the next frame.
  void die(Game& game, Facing corpse_letter, bool corpse_mirrored);
  bool dead() const { return dead_; }

 private:
  UnitKind kind_;
  Side side_ = Side::kHome;
  std::optional<Clan> enemy_;
  SlimePose pose_ = SlimePose::kStand;
  Point last_point_;
  bool startmovement_ = true;
  bool dead_ = false;
};

}  // namespace oozeholm
