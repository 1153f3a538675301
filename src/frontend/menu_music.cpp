/*
 * Loops one track for the menus and mutes it by gain alone, so switching music back on needs no
 * restart. Leaving takes two calls: the first closes the curtain, the later one stops the track
 * and changes room.
 */
#include "frontend/menu_music.h"

#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"

namespace oozeholm {
namespace {

constexpr double kPriority = 50;
constexpr double kGain = 0.75;
constexpr int kFadeOutMs = 3000;

double gain_now(const Game& game) { return game.globals.music ? kGain : 0; }

}  // namespace

void start_menu_music(Game& game) {
  game.audio.play(sound_mainmenumusic, {kPriority, gain_now(game), /*looping=*/true});
}

void switch_menu_music(Game& game, bool on) {
  game.globals.music = on;
  game.audio.set_gain(sound_mainmenumusic, gain_now(game));
}

void begin_leaving_menus(Game& game) {
  close_curtain(game);
  // With music off the gain is already 0, which leaves nothing to fade.
  if (game.globals.music) game.audio.set_gain(sound_mainmenumusic, 0, kFadeOutMs);
}

void enter_island(Game& game, int level) {
  game.audio.stop(sound_mainmenumusic);
  game.go_to(island_room(level));
}

}  // namespace oozeholm
