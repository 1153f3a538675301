// The scenery of the title screen: a meadow, its grass, and the slimes that wander across it.
#pragma once

namespace oozeholm {

class Room;

void place_meadow(Room& room);

}  // namespace oozeholm
