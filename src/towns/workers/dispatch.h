// How a town answers its territory's requests for workers and collectors.
#pragma once

#include "towns/buildings/workplace.h"
#include "towns/town/town.h"

namespace oozeholm {

/// Once a frame. Slimes leave one at a time, and only while the map runs.
void dispatch(Game& game, Town& town);

/// Adds a worker who is there from the start and was never the town's. The crew must have room.
TownWorker& station_worker(Game& game, Town& town, Workplace& workplace);

}  // namespace oozeholm
