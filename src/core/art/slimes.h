// The sprites of the fighting slimes: every kind, in every pose and facing.
#pragma once

#include "core/facing.h"
#include "core/unit_kind.h"

namespace oozeholm {

enum class SlimePose {
  kWalk,
  kStand,   ///< Made for an animation speed of 0.05. Frame 0 is the one for icons and portraits.
  kAttack,  ///< A swing, a shot, or the king's slam.
  kThrow,   ///< The spear slime's throw and the king's boulder; other kinds show their attack.
  kCharge,
  kDeath,  ///< Melts into a puddle, which is its last frame.
  kCount,
};

inline constexpr auto kSlimePoses = values_of<SlimePose>();

/// Drawn in a clan's palette. The name has a "{}" for the clan's word: "spr_{}heavyslimeAL".
const Sprite& slime_sprite(UnitKind kind, SlimePose pose, Facing facing);

/// Pixels above a unit's position at which its corpse is made. The death sprites allow for it.
constexpr double corpse_lift(UnitKind kind) {
  if (kind == UnitKind::kKing) return 38;
  return kind == UnitKind::kBig ? 37 : 22;
}

}  // namespace oozeholm
