/*
 * Picks enemies from the instance groups that combatants join by clan, so a clan drops out of the
 * choice when its last member is gone. choose_enemy names a clan, and nearest_enemy then finds a
 * target in it.
 */
#include "battlefield/combatant.h"

#include <ranges>

#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {

void Destructible::describe(Fields& fields) { fields.add("hp", hp); }

void Combatant::describe(Fields& fields) {
  Destructible::describe(fields);
  fields.add("stun", stun);
}

bool on_field(const Game& game, Clan clan) { return game.room.all<Combatant>(clan).any(); }

std::optional<Clan> choose_enemy(const Game& game, Clan own) {
  for (const Clan other : kClans | std::views::reverse) {
    if (other != own && on_field(game, other)) return other;
  }
  return std::nullopt;
}

Combatant* nearest_enemy(Game& game, std::optional<Clan> enemy, Point from) {
  return enemy ? game.room.all<Combatant>(*enemy).nearest(from) : nullptr;
}

void describe_enemy(Fields& fields, std::optional<Clan>& enemy) {
  static constexpr PerClan<int> kParentNumbers{{14, 114, 134, 154, 174}};
  fields.add("enemy", enemy ? kParentNumbers[*enemy] : 0, 0, Fields::kLimit,
             [&enemy](double value) {
               // Cleared first, so that 0, or a number that belongs to no clan, leaves no enemy.
               enemy.reset();
               for (const Clan clan : kClans) {
                 if (kParentNumbers[clan] == value) enemy = clan;
               }
             });
}

}  // namespace oozeholm
