// The red clan's raids on the wind machine: when the balloons come, and where their armies go.
#pragma once

namespace oozeholm {

class Game;
class Town;

/// Launches the balloons that are due in this frame of the machine's charging.
void launch_raids(Game& game, int leveltimer);

/// Sends every red army that has no route against the town, unless red holds it.
void press_raid_on(Game& game, const Town& town);

}  // namespace oozeholm
