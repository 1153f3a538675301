/*
 * Runs a hand-to-hand unit from its opening dash to its ordinary swings. A unit created in the
 * front column soon looks for an opponent, and one that has found it by the start of the battle
 * gets a timer for its charge. While fighting it moves first, and then chooses between charge,
 * swing and walk from the new distances. The opening's state is held in `firststrike`,
 * `maxslimespeed` and the strike target together.
 */
#include "units/melee/melee_unit.h"

#include "battlefield/markers.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"
#include "units/hit_roll.h"

namespace oozeholm {
namespace {

constexpr double kBigSlimeLead = 32;
/// One frame after the enemy has been chosen.
constexpr int kFramesUntilNaturalStrike = 3;
/// A unit that is held up turns toward an enemy this near.
constexpr double kWatchingDistance = 160;

constexpr Cue kBlockSound{sound_defencehit, 60, 0.25};
constexpr Cue kCriticalSound{sound_criticalhit, 60, 0.2};

}  // namespace

void MeleeUnit::create(Game& game) {
  Soldier::create(game);
  const double lead = big() ? kBigSlimeLead * forward_of(side()) : 0;
  // An exact comparison: a unit placed even slightly off the front column is not at the front. A
  // big slime's column is 32 pixels further forward.
  atfront_ = x == spawn_point(game, side()).x + lead;
  if (!atfront_) return;
  arm(kNaturalFirstStrike, kFramesUntilNaturalStrike);
  // From 5 to 6 in steps of 0.2, well short of the charging speed that `charging()` looks for.
  maxslimespeed = kWalkingSpeed + game.random.up_to(5) / 5.0;
}

void MeleeUnit::timer(Game& game, int which) {
  switch (which) {
    case kNaturalFirstStrike:
      try_natural_first_strike(game);
      break;
    case kCardFirstStrike:
      try_card_first_strike(game);
      break;
    case kCharge:
      start_charge(game);
      break;
    default:
      Soldier::timer(game, which);
  }
}

void MeleeUnit::describe(Fields& fields) {
  Soldier::describe(fields);
  // Only cards ask for it, and grey plays none.
  if (clan() != Clan::kGrey) fields.add("atfront", atfront_);
  fields.show("striketarget", striketarget_);
  if (atfront_) fields.show("identity", stats_.identity);
}

void MeleeUnit::begin_battle() {
  Soldier::begin_battle();
  if (firststrike) arm(kCharge, kFramesUntilCharge);
}

void MeleeUnit::play_first_strike_card() {
  if (atfront_) arm(kCardFirstStrike, 1);
}

void MeleeUnit::fight(Game& game, Point enemy) {
  Combatant* target = striketarget_.get();
  // Must come first: `target` is dereferenced below whenever `firststrike` or `charging()` holds.
  // An override of `drop_first_strike` therefore has to end both.
  if (!target && (firststrike || charging())) drop_first_strike();

  if (!firststrike) {
    approach(game, enemy, stats_.range);
  } else if (distance_to(target->position()) > stats_.range.approach) {
    step_toward(game, target->position(), maxslimespeed);
  }

  const bool moved = note_movement();
  const double gap = distance_to(enemy);
  if (charging()) {
    charge(game, *target);
  } else if (gap <= stats_.range.attack()) {
    swing(game, enemy);
  } else if (gap < stats_.range.walk()) {
    // With an approach of 60 this is the gap between 64 and 65 pixels.
    return;
  } else if (!moved && gap <= kWatchingDistance) {
    // It wants to walk but did not move, so it watches the enemy instead of walking on the spot.
    face(enemy);
    show(SlimePose::kStand, facing_letter());
  } else {
    walk_or_stand(moved);
  }
}

void MeleeUnit::swing(Game& game, Point enemy) {
  face(enemy);
  show(SlimePose::kAttack, facing_letter());
  if (frame() != stats_.hit_frame) return;

  request_sound(game, stats_.sound);
  // `enemy` is just a place, so the unit to hurt is looked up here. This relies on there being an
  // enemy left.
  Combatant& victim = *enemy_nearest_to(game, position());
  if (big()) {
    victim.hp -= stats_.blow.normal;
    return;
  }
  const HitOutcome outcome = roll_hit(game, clan(), victim, stats_.blow);
  if (outcome == HitOutcome::kBlocked) play(game, kBlockSound);
  if (outcome == HitOutcome::kCritical) play(game, kCriticalSound);
}

}  // namespace oozeholm
