// Plays what the game's voices ask for on the sound card.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <vector>

#include "desktop/limiter.h"
#include "desktop/sdl.h"
#include "platform/audio.h"

namespace oozeholm {

/// Without a sound device it stays silent. Music is streamed, so one song is heard at a time: the
/// one that was started or resumed last.
class Loudspeaker {
 public:
  /// Throws when a sound's file is missing or broken.
  explicit Loudspeaker(std::filesystem::path folder);
  Loudspeaker(const Loudspeaker&) = delete;
  Loudspeaker& operator=(const Loudspeaker&) = delete;
  ~Loudspeaker();

  void obey(const SoundCommand& command);

 private:
  void obey_for_song(const SoundCommand& command);
  void obey_for_effect(const SoundCommand& command);
  void start_effect(const SoundCommand& command);
  std::string file_of(const Sound& sound) const;

  std::filesystem::path folder_;
  bool open_ = false;
  Limiter limiter_;
  std::map<const Sound*, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::vector<Voice> channel_voices_;
  Owned<Mix_Music, Mix_FreeMusic> song_;
  Voice song_voice_ = Voice::kNone;
};

}  // namespace oozeholm
