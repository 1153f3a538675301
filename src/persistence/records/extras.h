// The records of what only one level has: balloons, the wind machine and crystals.
#pragma once

#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/wind_machine.h"
#include "persistence/record.h"

namespace oozeholm {

void balloon_fields(Game& game, Record& record, Balloon& balloon);
void settle_balloon(Game& game, Balloon& balloon, const Record& record);

void wind_machine_fields(Game& game, Record& record, WindMachine& machine);

/// A crystal's record holds no position, and names its territory instead.
Crystal* crystal_of_territory(Game& game, Point, const Record& record);
void crystal_fields(Game& game, Record& record, Crystal& crystal);
void settle_crystal(Game& game, Crystal& crystal, const Record& record);

}  // namespace oozeholm
