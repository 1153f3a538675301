// The battlefield on which a clan defends its home.
#pragma once

#include "core/clan.h"

namespace oozeholm {

class Game;

/// Fills the empty room and starts the battle that the globals describe.
void build_battle_room(Game& game, Clan home);

}  // namespace oozeholm
