// The way from the island into a battle room, and back with the outcome.
#pragma once

namespace oozeholm {

class Game;
struct Meeting;

/// Closes the curtain and fades the map song.
void start_leaving_for_battle(Game& game);
void enter_battle(Game& game, const Meeting& meeting);

/// In the island's first frame after a battle.
void return_from_battle(Game& game);

}  // namespace oozeholm
