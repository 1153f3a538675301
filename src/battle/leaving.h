// The way out of a battle, which its end and both exits of the pause menu share.
#pragma once

namespace oozeholm {

class Game;

/// Holds the view, closes the curtain and fades the music.
void start_leaving_battle(Game& game);
/// `kCurtainFrames` later.
void return_to_island(Game& game);

/// Lets the player move the view, unless the battle is already being left.
void release_camera(Game& game);

}  // namespace oozeholm
