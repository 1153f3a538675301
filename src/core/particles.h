// Stars and puffs of smoke that are only for show, and float above everything in the room.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

enum class ParticleSize { kSmall, kMedium };

void star_effect(Game& game, Point at, ParticleSize size, Colour colour = kWhite);
void smoke_effect(Game& game, Point at, ParticleSize size, Colour colour = kWhite);

}  // namespace oozeholm
