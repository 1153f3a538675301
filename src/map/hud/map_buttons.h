// The round buttons in the top left corner: play or pause, and the way home from a paused map.
#pragma once

namespace oozeholm {

class Game;

/// Each puts its button in the place of the other, and does nothing if that has been done.
void pause_map(Game& game);
void run_map(Game& game);

}  // namespace oozeholm
