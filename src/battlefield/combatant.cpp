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
  const int number = enemy ? static_cast<int>(*enemy) + 1 : 0;
  fields.add("enemy", number, 0, static_cast<double>(kClans.size()), [&enemy](double value) {
    enemy.reset();
    if (value >= 1) enemy = static_cast<Clan>(static_cast<int>(value) - 1);
  });
}

}  // namespace oozeholm
