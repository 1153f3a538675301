// The file that carries the campaign's progress from one launch to the next.
#pragma once

namespace oozeholm {

class Game;

/// Once the level-2 tutorial has been played, this opens every level.
void read_progress_file(Game& game);
void write_progress_file(Game& game);
/// Back to a first launch, in memory and on disk. The file stays, without its keys.
void reset_progress(Game& game);

}  // namespace oozeholm
