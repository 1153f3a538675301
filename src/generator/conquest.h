// Fills the room with a Conquest island.
#pragma once

namespace oozeholm {

class Game;

/// The island that the globals' size and clan count and the last seed of `game.random` give, with
/// everything but the map's controller.
void furnish_conquest_island(Game& game);

}  // namespace oozeholm
