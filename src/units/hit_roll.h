// The dice behind a swing or a slam.
#pragma once

#include "battlefield/combatant.h"
#include "units/balance.h"

namespace oozeholm {

enum class HitOutcome { kNormal, kCritical, kStunning, kBlocked };

/// Hurts the target and marks a block or a critical hit on it. The attacker's melee critical card
/// and the target's defend chance card shift the odds. Sounds are the caller's.
HitOutcome roll_hit(Game& game, Clan attacker, Combatant& target, const Blow& blow);

}  // namespace oozeholm
