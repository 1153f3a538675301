// The records of buildings and mines.
#pragma once

#include "persistence/record.h"
#include "towns/buildings/building.h"
#include "towns/buildings/mine.h"

namespace oozeholm {

void building_fields(Game& game, Record& record, Building& building);
void mine_fields(Game& game, Record& record, Mine& mine);

// No slime is saved, so a workplace asks its town again for everyone it had. A building of the
// player also takes its plot.
void settle_building(Game& game, Building& building, const Record& record);
void settle_mine(Game& game, Mine& mine, const Record& record);

}  // namespace oozeholm
