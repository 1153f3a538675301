// The puffs of dust that charges and collapses throw up.
#pragma once

#include <array>

#include "platform/sprite.h"

namespace oozeholm {

/// The three shapes of one size share a file, one after the other.
constexpr Sprite smoke_puff(std::string_view name, std::string_view art, double width, int shape) {
  constexpr int kFrames = 8;
  return {.name = name,
          .art = art,
          .size = {width, width},
          .frames = kFrames,
          .first_frame = shape * kFrames};
}

inline constexpr std::array kSmallSmoke{smoke_puff("spr_smoke1", "spr_smoke", 32, 0),
                                        smoke_puff("spr_smoke2", "spr_smoke", 32, 1),
                                        smoke_puff("spr_smoke3", "spr_smoke", 32, 2)};
inline constexpr std::array kMediumSmoke{smoke_puff("spr_smoke1M", "spr_smokeM", 64, 0),
                                         smoke_puff("spr_smoke2M", "spr_smokeM", 64, 1),
                                         smoke_puff("spr_smoke3M", "spr_smokeM", 64, 2)};

}  // namespace oozeholm
