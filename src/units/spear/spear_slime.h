// A melee unit that throws its two spears before it closes in.
#pragma once

#include "units/melee/melee_unit.h"

namespace oozeholm {

class SpearSlime final : public MeleeUnit {
 public:
  explicit SpearSlime(Clan clan) : MeleeUnit(clan, UnitKind::kSpear, kSpearMelee) {}

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void describe(Fields& fields) override;

  int ammo = kSpearsCarried;
  bool melee = false;  ///< The front column throws nothing during the opening.

 private:
  void fight(Game& game, Point enemy) override;
  /// Unlike the other kinds, it goes back to its row for the rest of the opening.
  void drop_first_strike() override;
};

}  // namespace oozeholm
