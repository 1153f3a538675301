// Puts a unit of any kind on the battlefield.
#pragma once

#include "units/unit.h"

namespace oozeholm {

/// The unit tells from its place whether it stands at the front, so the spawn points must exist.
Unit& create_unit(Game& game, Clan clan, UnitKind kind, Point at);

}  // namespace oozeholm
