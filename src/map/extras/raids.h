// The red clan's raids on the wind machine: when the balloons come, and what they bring.
#pragma once

namespace oozeholm {

class Game;

/// Launches the balloons that are due in this frame of the machine's charging.
void launch_raids(Game& game, int leveltimer);

}  // namespace oozeholm
