// The theme that plays through both menu screens, and the way out of them onto an island.
#pragma once

#include "core/rooms.h"

namespace oozeholm {

class Game;

/// With music off it runs silently.
void start_menu_music(Game& game);
void switch_menu_music(Game& game, bool on);

/// Closes the curtain and fades the theme. `enter_island` follows `kCurtainFrames` later.
void begin_leaving_menus(Game& game);
void enter_island(Game& game, int level);

}  // namespace oozeholm
