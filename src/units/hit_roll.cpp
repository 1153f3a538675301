/*
 * Decides the outcome of a hit and applies it to the target at once. A stun is drawn for first,
 * and failing that a second number falls into the band of a block, a critical hit or a normal one.
 * Hit points may drop below zero here.
 */
#include "units/hit_roll.h"

#include "battlefield/battle_state.h"
#include "core/game.h"
#include "units/effects.h"

namespace oozeholm {
namespace {

HitOutcome roll(Game& game, Clan attacker, Clan defender) {
  // Drawn apart from the rest, so neither card changes the chance of a stun.
  if (game.random.chance(kStunChance, 100)) return HitOutcome::kStunning;
  const auto bonus = [&game](Clan clan, CardKind card) {
    return card_in_play(game, clan, card) ? kCardBonus : 0;
  };
  const int blocks = kBlockChance + bonus(defender, CardKind::kDefendChance);
  const int criticals = kCriticalChance + bonus(attacker, CardKind::kMeleeCritical);
  // Without cards, 0 to 4 block, 5 and 6 are critical and the rest normal. With both cards, 0 to 7
  // block and 8 to 12 are critical.
  const int number = game.random.up_to(99);
  if (number < blocks) return HitOutcome::kBlocked;
  return number < blocks + criticals ? HitOutcome::kCritical : HitOutcome::kNormal;
}

}  // namespace

HitOutcome roll_hit(Game& game, Clan attacker, Combatant& target, const Blow& blow) {
  const HitOutcome outcome = roll(game, attacker, target.clan());
  switch (outcome) {
    case HitOutcome::kNormal:
      target.hp -= blow.normal;
      break;
    case HitOutcome::kCritical:
      target.hp -= blow.critical;
      mark_critical_hit(game, target.position());
      break;
    case HitOutcome::kStunning:
      target.hp -= blow.stunning;
      target.stun = true;
      break;
    case HitOutcome::kBlocked:
      mark_block(game, target.position());
      break;
  }
  return outcome;
}

}  // namespace oozeholm
