// Where the rival clans' armies go: to their posts, home for recruits, and against their
// neighbours.
#pragma once

#include "platform/screen.h"

namespace oozeholm {

class Game;

// In frames of running time.
inline constexpr int kFramesBetweenCouncils = 90;
inline constexpr int kTruceFrames = 5 * 60 * kFramesPerSecond;
inline constexpr int kTruceFramesAfterContinue = 60 * kFramesPerSecond;

/// `kTruceFrames`, or longer for a beginner.
int truce_frames(int level);

/// Gives orders to every rival army that has none. During the truce they leave the player alone.
void hold_council(Game& game, bool truce);

}  // namespace oozeholm
