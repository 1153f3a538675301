// Whether the island in play has been won or lost, and what follows from that.
#pragma once

namespace oozeholm {

class Game;

inline constexpr int kWindMachineLevel = 3;
inline constexpr int kCrystalLevel = 6;

enum class Outcome { kOpen, kWon, kLost };

/// Known from the moment that decides it, before any speech or banner shows it.
Outcome outcome(const Game& game);

/// Armies stand still and the island ignores taps, for good.
void stop_play(Game& game);

/// Shows the banner, once. A victory opens the next level and deletes the island's save.
void end_island(Game& game, Outcome how);

}  // namespace oozeholm
