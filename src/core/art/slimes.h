// The sprites of the fighting slimes: every kind, in every pose and facing.
#pragma once

#include "core/facing.h"
#include "core/unit_kind.h"

namespace oozeholm {

enum class SlimePose {
  kWalk,
  kStand,
  kAttack,  ///< A swing, a shot, or the king's slam.
  kThrow,   ///< The spear slime's throw and the king's boulder.
  kCharge,
  kDeath,  ///< Melts into a puddle, which is its last frame.
};

/// Drawn in a clan's palette. The name has a "{}" for the clan's word: "spr_{}heavyslimeAL".
const Sprite& slime_sprite(UnitKind kind, SlimePose pose, Facing facing);

}  // namespace oozeholm
