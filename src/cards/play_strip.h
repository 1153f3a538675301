// The player's side of the field, where a tap plays the chosen card, and the glow that marks it.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

class Game;

bool in_play_strip(const Game& game, Point point);

/// Lays the glow's tiles, hidden. The room must have its size.
void lay_play_strip(Game& game);
void show_play_strip(Game& game, bool shown);

}  // namespace oozeholm
