/*
 * Gives everything that is shot or thrown its aim, its drawing depth and its damage. Creation
 * picks an enemy clan and fixes the heading once. From then on, arrows, spears and stones ask from
 * their own steps what they are passing over and whether they have hit something. A hit is only
 * returned to the caller, whose step must then remove the projectile.
 */
#include "units/ranged/projectile.h"

#include "battlefield/markers.h"
#include "battlefield/structures.h"
#include "core/game.h"
#include "platform/motion.h"
#include "units/balance.h"
#include "units/effects.h"

namespace oozeholm {

Projectile::Projectile(Clan clan, const ProjectileStats& stats, int lifetime_timer)
    : clan_(clan), stats_(stats) {
  palette = palette_of(clan);
  mask = Box::centred({}, {stats.width, stats.width});
  arm(lifetime_timer, stats.lifetime);
}

void Projectile::create(Game& game) {
  enemy_ = choose_enemy(game, clan_);
  const Instance* target = nearest_enemy(game, enemy_, position());
  // Without an enemy to aim at, the shot heads for the nearest battle end of its own side.
  if (!target) target = game.room.all<BattleEnd>(side_of(game, clan_)).nearest(position());
  if (!target) {
    game.room.destroy(*this);
    return;
  }
  aim_ = target->position();
  head_toward(*this, aim_, stats_.speed);
  depth = -y;
}

void Projectile::describe(Fields& fields) { describe_enemy(fields, enemy_); }

void Projectile::take_depth(const Game& game, bool over_own_structure) {
  const bool raised =
      over_own_structure || game.room.all<Masonry>(Masonry::kForeground).touching(*this);
  depth = raised ? kOverStructuresDepth : -y;
}

bool Projectile::out_of_bounds(const Game& game) const {
  return game.room.all<RoomBlock>().touching(*this);
}

bool Projectile::over_own_gate(const Game& game) const {
  return game.room.all<Gate>(clan_).touching(*this);
}

bool Projectile::over_shelter(const Game& game) const {
  return game.room.all<Shelter>()
      .where([this](const Shelter& shelter) { return shelter.clan() != clan_; })
      .touching(*this);
}

Destructible* Projectile::strike(Game& game) {
  // The enemy is chosen afresh at each call, so the clan that is hurt can differ from the one
  // aimed at, while the heading stays.
  enemy_ = choose_enemy(game, clan_);
  Destructible* victim = nullptr;
  if (enemy_) {
    victim = game.room.all<Combatant>(*enemy_).touching(*this);
  } else {
    victim = game.room.all<BattleEnd>(Side::kAway).touching(*this);
  }
  if (!victim) return nullptr;

  // The bonus is in percentage points. A critical hit replaces the plain damage and is not added
  // to it.
  const int bonus = card_in_play(game, clan_, CardKind::kRangedCritical) ? kCardBonus : 0;
  const bool critical = game.random.chance(kCriticalChance + bonus, 100);
  victim->hp -= critical ? stats_.critical_damage : stats_.damage;
  if (critical) mark_critical_hit(game, position());
  return victim;
}

}  // namespace oozeholm
