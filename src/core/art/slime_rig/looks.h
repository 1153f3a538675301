// What each kind of slime is made of: its parts, and where they sit on its body.
#pragma once

#include "core/unit_kind.h"

namespace oozeholm::slime_rig {

/// Points are pixels from between the feet of a slime that faces right.
struct Build {
  const Sprite* body;
  const Sprite* face;  ///< A frame for each `Mood`.
  double bulk;         ///< Its width, as a multiple of a small slime's.
  double feet;         ///< Pixels below the unit's position.
  double height;
  Point eyes;
  double reach;  ///< How far to either side any frame may go before the culling shows.
};

/// Hats and gear have one frame, or three: from the side, the front and the back.
struct Look {
  Build build;
  const Sprite* hat = nullptr;
  const Sprite* shield = nullptr;
  const Sprite* on_back = nullptr;
  const Sprite* weapon = nullptr;  ///< One frame, or one for each `Grip`.
  Point hand{};                    ///< At rest.
  double weapon_angle = 0;         ///< At rest, in degrees up from straight ahead.
  double carried = 0;              ///< Pixels by which the weapon is held out in front of the body.
  bool stomps = false;             ///< Its blow shakes the ground, where others' cut the air.
};

const Look& look_of(UnitKind kind);

/// These fit a small slime, and are scaled by `Build::bulk`.
extern const Sprite kShadow;
extern const Sprite kPuddle;
extern const Sprite kSwish;
extern const Sprite kShockwave;

}  // namespace oozeholm::slime_rig
