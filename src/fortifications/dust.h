// The clouds of dust that hide a falling structure.
#pragma once

#include <span>

#include "platform/instance.h"

namespace oozeholm {

/// One puff at each offset from `origin`.
void raise_dust(Game& game, Point origin, std::span<const Point> offsets);
/// `puffs` puffs, anywhere in the area.
void scatter_dust(Game& game, const Box& area, int puffs);

}  // namespace oozeholm
