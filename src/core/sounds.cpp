/*
 * Keeps the sound flag and the loaded effects group in step; `play` does not check the flag itself
 * but passes each cue on to the audio.
 */
#include "core/sounds.h"

#include "core/game.h"

namespace oozeholm {

void play(Game& game, const Cue& cue) {
  game.audio.play(cue.sound, {.priority = cue.priority, .gain = cue.gain});
}

void switch_sound(Game& game, bool on) {
  game.globals.sound = on;
  if (on) {
    game.audio.load(SoundGroup::kEffects);
  } else {
    game.audio.unload(SoundGroup::kEffects);
  }
}

}  // namespace oozeholm
