// The passing signs of a fight. None of them takes part in it.
#pragma once

#include "core/particles.h"

namespace oozeholm {

void mark_block(Game& game, Point at);
void mark_critical_hit(Game& game, Point at);

/// The dust of a charge.
void raise_dust(Game& game, Point at, ParticleSize size);

/// The end of a boulder.
void show_explosion(Game& game, Point at);

}  // namespace oozeholm
