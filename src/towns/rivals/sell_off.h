// How a rival town gets rid of the buildings that it has too many of.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// Only marks them. Each building carries out its own sale.
void sell_off(Game& game, const Town& town);

}  // namespace oozeholm
