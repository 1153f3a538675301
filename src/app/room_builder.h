// Puts the rooms together into a game.
#pragma once

namespace oozeholm {

class Game;

/// The `Game::RoomBuilder` of Oozeholm.
void build_room(Game& game);

}  // namespace oozeholm
