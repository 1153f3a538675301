// Where each unit of an army stands when it enters the battlefield.
#pragma once

#include "core/unit_kind.h"

namespace oozeholm {

class Game;

/// Creates the clan's units from its battle counts, on its side of the field. Units that find no
/// place are not created, and keep their count. The home clan's structures must already stand.
void place_army(Game& game, Clan clan);

}  // namespace oozeholm
