/*
 * Aims through take_aim() in every step of the fight, and launches an arrow or a stone only when
 * that returns a release point.
 */
#include "units/ranged/shooter.h"

#include "units/ranged/projectile.h"

namespace oozeholm {

void Shooter::fight(Game& game, Point enemy) {
  const bool archer = kind() == UnitKind::kArcher;
  const auto hand =
      take_aim(game, enemy, archer ? kArcherShooting : kSlingerShooting, SlimePose::kAttack);
  if (!hand) return;
  if (archer) {
    shoot_arrow(game, clan(), *hand);
  } else {
    sling_stone(game, clan(), *hand, direction());
  }
}

}  // namespace oozeholm
