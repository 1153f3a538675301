// The figures of the level extras, and the moments at which their rules run.
#pragma once

#include <numbers>

#include "core/game.h"
#include "towns/running_state.h"

namespace oozeholm {

// ---- The wind machine and its raids ----

inline constexpr int kChargeFrames = 27'000;  ///< 15 minutes.
inline constexpr int kWarningFrames = 150;    ///< From the landing target to the balloon's start.
inline constexpr int kUnloadingFrames = 45;
inline constexpr double kBalloonSpeed = 1.25;  ///< Pixels a frame.

// ---- Crystals ----

inline constexpr int kStrikeFrames = 300;
inline constexpr double kBoltSpeed = 9;  ///< Pixels a frame.

/// The map runs, play has started and not ended, and no battle is about to begin.
inline bool time_passes(const Game& game) {
  return map_running(game) && game.globals.paused == 0 && !battle_pending(game);
}

/// Swings between -1 and 1, also while the map is paused.
inline double sway(const Game& game, double period_frames) {
  return std::sin(2 * std::numbers::pi * game.room.frame() / period_frames);
}

/// The height of a throw when a share of it is done: 0 at both ends, 1 in the middle.
constexpr double arc(double share) { return 4 * share * (1 - share); }

}  // namespace oozeholm
