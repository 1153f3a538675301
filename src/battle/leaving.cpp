/*
 * Splits leaving a battle into a start, which locks the view, closes the curtain and fades the
 * song, and a finish, which stops the song, raises `returningtomap` and changes room.
 */
#include "battle/leaving.h"

#include "battle/songs.h"
#include "core/camera.h"
#include "core/game.h"
#include "frontend/curtain.h"

namespace oozeholm {
namespace {

constexpr int kMusicFadeMs = 2000;

}  // namespace

void start_leaving_battle(Game& game) {
  lock_camera(game);
  close_curtain(game);
  fade_out_battle_song(game, kMusicFadeMs);
}

void return_to_island(Game& game) {
  stop_battle_song(game);
  game.globals.returningtomap = true;
  game.go_to(island_room(game.globals.currentlevel));
}

void release_camera(Game& game) {
  // Once the curtain is closing, the lock set by start_leaving_battle() has to stay.
  if (!curtain_closing(game)) game.room.destroy_all<CameraLock>();
}

}  // namespace oozeholm
