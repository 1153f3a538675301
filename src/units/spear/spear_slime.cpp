#include "units/spear/spear_slime.h"

#include "platform/fields.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

/// A spear counts as spent this long after its release, so that the throw is seen to its end.
constexpr int kFollowThroughFrames = 22;

}  // namespace

void SpearSlime::create(Game& game) {
  MeleeUnit::create(game);
  melee = at_front();
}

void SpearSlime::timer(Game& game, int which) {
  if (which == kSpearSpent) --ammo;
  if (which == kOpeningEnd) melee = false;
  MeleeUnit::timer(game, which);
}

void SpearSlime::describe(Fields& fields) {
  MeleeUnit::describe(fields);
  fields.add("ammo", ammo);
  fields.add("melee", melee);
}

void SpearSlime::fight(Game& game, Point enemy) {
  if (melee || ammo <= 0 || distance_to(enemy) < kShortestSpearThrow) {
    MeleeUnit::fight(game, enemy);
  } else if (const auto hand = take_aim(game, enemy, kSpearThrowing, SlimePose::kThrow)) {
    throw_spear(game, clan(), *hand);
    if (!armed(kSpearSpent)) arm(kSpearSpent, kFollowThroughFrames);
  }
}

void SpearSlime::drop_first_strike() {
  firststrike = false;
  maxslimespeed = kWalkingSpeed;
}

}  // namespace oozeholm
