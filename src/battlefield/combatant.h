// Whatever can be fought on a battlefield, and how a clan finds its enemy among it.
#pragma once

#include <optional>

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

/// Hits only lower `hp`. What happens at 0 is up to the instance's own step.
class Destructible : public Instance {
 public:
  void describe(Fields& fields) override;

  double hp;

 protected:
  explicit Destructible(double full_hp) : hp(full_hp) {}
};

/// A member of a clan's side: a unit, a gatewall or an attack spot. A clan is in the battle for as
/// long as it has one. `room.all<Combatant>(clan)` walks them.
class Combatant : public Destructible {
 public:
  std::string parent_name() const final { return with_clan_word("par_{}slime", clan_); }
  void describe(Fields& fields) override;

  Clan clan() const { return clan_; }

  bool stun = false;

 protected:
  Combatant(Clan clan, double full_hp) : Destructible(full_hp), clan_(clan) { join_group(clan); }

 private:
  Clan clan_;
};

bool on_field(const Game& game, Clan clan);

/// The last of the other clans that is on the field.
std::optional<Clan> choose_enemy(const Game& game, Clan own);

/// Null when there is no enemy, or nothing is left of it.
Combatant* nearest_enemy(Game& game, std::optional<Clan> enemy, Point from);

/// Offers `enemy` as the number of the clan's parent type, and 0 for none.
void describe_enemy(Fields& fields, std::optional<Clan>& enemy);

}  // namespace oozeholm
