// The ten island songs, played one after another from a random first one.
#pragma once

#include "platform/audio.h"
#include "platform/instance.h"

namespace oozeholm {

class MapMusic {
 public:
  /// From the start of a song's fade-out to the start of the next song.
  static constexpr int kFramesBetweenSongs = 30;

  void start(Game& game);
  void start_next(Game& game);
  /// True in the frame in which the song enters its last second and begins to fade.
  bool fade_if_ending(Game& game);

  /// Holds the song while a battle is fought.
  void rest(Game& game) const;
  /// Goes on where it rested, or with the next song if it was stopped meanwhile.
  void resume(Game& game);

  /// For whoever fades or stops it on leaving the island.
  Voice voice() const { return currentmapsong_; }
  void describe(Fields& fields);

 private:
  void play_song(Game& game, int fade_in_ms);

  int nextsong_ = 0;  ///< The song in play, from 0.
  Voice currentmapsong_ = Voice::kNone;
  double mapsonglength_ = 0;  ///< Seconds.
  bool fadeoutmusic_ = false;
};

}  // namespace oozeholm
