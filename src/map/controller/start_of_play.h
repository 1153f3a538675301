// How an island passes from waiting behind the curtain to being played.
#pragma once

namespace oozeholm {

class Game;
class MapController;

inline constexpr int kHeadStartLevel = 2;

/// The steps at which the king's opening advice begins.
inline constexpr int kOpeningAdvice = 0;
inline constexpr int kAdviceAfterHeadStart = 70;

/// Opens the king's advice or releases play, and switches the autosave on where it belongs.
void start_play(Game& game, MapController& map);

/// The rivals' towns begin their turns, the camera is freed, and the island takes taps.
void release_play(Game& game);

/// Develops the home town of a fresh level 2, for a player who has been through its tutorial.
void give_head_start(Game& game);

}  // namespace oozeholm
