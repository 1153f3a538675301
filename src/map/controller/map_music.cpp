/*
 * Plays the island songs in a ring. Each song starts silent and is then faded in; fade_if_ending,
 * asked frame by frame, begins the fade-out and tells the controller, which calls start_next after
 * a fixed pause. `fadeoutmusic_` marks that span: it prevents a second fade, and keeps resume from
 * reviving a song that is about to be replaced.
 */
#include "map/controller/map_music.h"

#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr std::array kSongs{&sound_mapsong1, &sound_mapsong2, &sound_mapsong3, &sound_mapsong4,
                            &sound_mapsong5, &sound_mapsong6, &sound_mapsong7, &sound_mapsong8,
                            &sound_mapsong9, &sound_mapsong10};
constexpr int kSongCount = static_cast<int>(kSongs.size());

constexpr double kPriority = 0.5;
constexpr double kGain = 0.45;
constexpr int kFirstFadeInMs = 4000;
constexpr int kFadeInMs = 2000;
constexpr int kFadeOutMs = 1000;

}  // namespace

void MapMusic::start(Game& game) {
  for (const Sound* song : kSongs) game.audio.stop(*song);
  nextsong_ = game.random.up_to(kSongCount - 1);
  play_song(game, kFirstFadeInMs);
}

void MapMusic::start_next(Game& game) {
  game.audio.stop(currentmapsong_);
  // After index 9 comes 0 again.
  nextsong_ = (nextsong_ + 1) % kSongCount;
  play_song(game, kFadeInMs);
}

void MapMusic::play_song(Game& game, int fade_in_ms) {
  const Sound& song = *kSongs.at(static_cast<std::size_t>(nextsong_));
  currentmapsong_ = game.audio.play(song, {.priority = kPriority, .gain = 0});
  mapsonglength_ = song.seconds;
  fadeoutmusic_ = false;
  // With music off the song still runs, only silently, so its position and the order of songs go
  // on as usual.
  if (game.globals.music) game.audio.set_gain(currentmapsong_, kGain, fade_in_ms);
}

bool MapMusic::fade_if_ending(Game& game) {
  // A song of 120 seconds begins to fade once its position has passed 119.
  const double fade_from = mapsonglength_ - kFadeOutMs / 1000.0;
  if (fadeoutmusic_ || game.audio.position(currentmapsong_) <= fade_from) return false;
  fadeoutmusic_ = true;
  game.audio.set_gain(currentmapsong_, 0, game.globals.music ? kFadeOutMs : 0);
  return true;
}

void MapMusic::rest(Game& game) const {
  game.audio.set_gain(currentmapsong_, 0);
  game.audio.set_paused(currentmapsong_, true);
}

void MapMusic::resume(Game& game) {
  if (fadeoutmusic_) return;  // The next song is already due.
  if (!game.audio.playing(currentmapsong_)) return start_next(game);
  game.audio.set_paused(currentmapsong_, false);
  game.audio.set_gain(currentmapsong_, game.globals.music ? kGain : 0, kFadeInMs);
}

void MapMusic::describe(Fields& fields) {
  fields.add("nextsong", nextsong_, 0, kSongCount - 1);
  fields.show("currentmapsong", static_cast<int>(currentmapsong_));
  fields.add("mapsonglength", mapsonglength_);
  fields.add("fadeoutmusic", fadeoutmusic_);
}

}  // namespace oozeholm
