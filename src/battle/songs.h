// The two songs of a battle, of which one plays at a time: silently while music is switched off.
#pragma once

#include "platform/audio.h"

namespace oozeholm {

class Game;

enum class BattleSong { kPreparation, kFight, kCount };

/// Fades the song in, in place of the one that was playing.
Voice start_battle_song(Game& game, BattleSong song);
void fade_out_battle_song(Game& game, int milliseconds);
void stop_battle_song(Game& game);

/// Sets the music switch, and the playing song with it.
void switch_battle_music(Game& game, bool on);

}  // namespace oozeholm
