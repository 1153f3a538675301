// Stones, arrows, spears and boulders: aimed once at the nearest enemy, and on their own from then.
#pragma once

#include "battlefield/combatant.h"
#include "battlefield/field_object.h"

namespace oozeholm {

struct ProjectileStats;

/// `facing` is the slinger's direction.
void sling_stone(Game& game, Clan clan, Point from, double facing);
/// One shot from a tower flies farther.
void shoot_arrow(Game& game, Clan clan, Point from, bool shotfromabove = false);
void throw_spear(Game& game, Clan clan, Point from);
void throw_boulder(Game& game, Clan clan, Point from);

class Projectile : public FieldObject {
 public:
  /// Removes the projectile when there is nothing at all to aim at.
  void create(Game& game) override;
  void describe(Fields& fields) override;

 protected:
  Projectile(Clan clan, const ProjectileStats& stats, int lifetime_timer);

  Clan clan() const { return clan_; }
  /// Where its target stood when it was aimed.
  Point aim() const { return aim_; }

  /// In front of the structures that it passes over, and otherwise by its place.
  void take_depth(const Game& game, bool over_own_structure = false);
  /// Behind the units that stand on the same spot.
  double ground_depth() const { return 100 - y; }
  bool out_of_bounds(const Game& game) const;
  bool over_own_gate(const Game& game) const;
  bool over_shelter(const Game& game) const;

  /// Hurts one enemy that it touches, and gives it. The projectile is the caller's to remove.
  Destructible* strike(Game& game);

 private:
  Clan clan_;
  const ProjectileStats& stats_;
  std::optional<Clan> enemy_;
  Point aim_;
};

}  // namespace oozeholm
