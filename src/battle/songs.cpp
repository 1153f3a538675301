/*
 * Plays the battle songs and sets their volume. Starting one first stops both; fading, stopping
 * and switching address both tracks, so callers need not know which is playing.
 */
#include "battle/songs.h"

#include "core/game.h"
#include "core/sounds.h"

namespace oozeholm {
namespace {

constexpr double kPriority = 0.5;

struct Track {
  const Sound* sound;
  double gain;
  int fade_in_ms;
};

constexpr EnumArray<BattleSong, Track> kTracks{{
    {&sound_battlesong1, 0.65, 2000},
    {&sound_battlesong2, 0.45, 1000},
}};

}  // namespace

Voice start_battle_song(Game& game, BattleSong song) {
  stop_battle_song(game);
  const Track& track = kTracks[song];
  // Starts silent and looping even with the music off, so that switch_battle_music() can bring it
  // up later without starting it again.
  const Voice voice =
      game.audio.play(*track.sound, {.priority = kPriority, .gain = 0, .looping = true});
  if (game.globals.music) game.audio.set_gain(voice, track.gain, track.fade_in_ms);
  return voice;
}

void fade_out_battle_song(Game& game, int milliseconds) {
  for (const Track& track : kTracks) game.audio.set_gain(*track.sound, 0, milliseconds);
}

void stop_battle_song(Game& game) {
  for (const Track& track : kTracks) game.audio.stop(*track.sound);
}

void switch_battle_music(Game& game, bool on) {
  game.globals.music = on;
  for (const Track& track : kTracks) game.audio.set_gain(*track.sound, on ? track.gain : 0);
}

}  // namespace oozeholm
