// Judges the goals of the island in play: it awards the stars, and begins the endings.
#pragma once

namespace oozeholm {

class Game;
class MapController;

/// Runs when the controller's timer has been armed, and does no harm at any other time.
void check_objectives(Game& game, MapController& map);

}  // namespace oozeholm
