/*
 * Carries out sound commands through SDL_mixer. Effects are loaded up front and each plays on a
 * free channel, with a table that tells which voice a channel was last given; music is opened from
 * its file when it starts. The finished mix passes through the limiter. If the device did not
 * open, commands are ignored.
 */
#include "desktop/loudspeaker.h"

#include "core/sounds.h"

namespace oozeholm {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, one buffer lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;
/// More than the game's voices, since a channel ends a moment later than its voice.
constexpr int kChannels = Audio::kEffectVoices + 16;

int volume_of(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

// Runs on the audio thread. The cast to float holds because the device is opened with AUDIO_F32SYS
// and no format changes allowed.
void limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->process(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

Loudspeaker::Loudspeaker(std::filesystem::path folder)
    : folder_(std::move(folder)), channel_voices_(kChannels, Voice::kNone) {
  // Floating-point samples can exceed full scale until the limiter has seen them.
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0;
  if (!open_) return;
  for (const Sound* sound : kAllSounds) {
    if (sound->group != SoundGroup::kEffects) continue;
    effects_[sound].reset(checked(Mix_LoadWAV(file_of(*sound).c_str()), "load " + file_of(*sound)));
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(limit, &limiter_);
}

Loudspeaker::~Loudspeaker() {
  if (!open_) return;
  // Song and effects must be freed while the mixer is still open; left to the members' own
  // destructors, that would happen after Mix_CloseAudio.
  song_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Loudspeaker::obey(const SoundCommand& command) {
  if (!open_) return;
  if (command.sound->group == SoundGroup::kMusic) {
    obey_for_song(command);
  } else {
    obey_for_effect(command);
  }
}

void Loudspeaker::obey_for_song(const SoundCommand& command) {
  // Pausing frees the song just as stopping does, so a resume loads the file again and starts at
  // the command's position. Commands for a voice whose song has since been replaced have no
  // effect.
  if (command.action == SoundCommand::kStart || command.action == SoundCommand::kResume) {
    const std::string file = file_of(*command.sound);
    song_.reset(checked(Mix_LoadMUS(file.c_str()), "load " + file));
    song_voice_ = command.voice;
    Mix_VolumeMusic(volume_of(command.gain));
    Mix_FadeInMusicPos(song_.get(), command.looping ? -1 : 1, 0, command.position);
  } else if (command.voice == song_voice_) {
    if (command.action == SoundCommand::kSetGain) {
      Mix_VolumeMusic(volume_of(command.gain));
    } else {
      song_.reset();
    }
  }
}

void Loudspeaker::obey_for_effect(const SoundCommand& command) {
  if (command.action == SoundCommand::kStart) return start_effect(command);
  const auto found = std::ranges::find(channel_voices_, command.voice);
  // A voice may have no channel, for instance when none was free at its start.
  if (found == channel_voices_.end()) return;
  const auto channel = static_cast<int>(found - channel_voices_.begin());
  if (command.action == SoundCommand::kSetGain) Mix_Volume(channel, volume_of(command.gain));
  if (command.action == SoundCommand::kPause) Mix_Pause(channel);
  if (command.action == SoundCommand::kResume) Mix_Resume(channel);
  if (command.action == SoundCommand::kStop) Mix_HaltChannel(channel);
}

void Loudspeaker::start_effect(const SoundCommand& command) {
  const int channel = Mix_GroupAvailable(-1);
  // With every channel busy the effect is dropped, and no playing one is cut off.
  if (channel < 0) return;
  channel_voices_[static_cast<std::size_t>(channel)] = command.voice;
  Mix_Volume(channel, volume_of(command.gain));
  // The last argument counts repeats, so 0 plays once, while for music above 1 does.
  Mix_PlayChannel(channel, effects_.at(command.sound).get(), command.looping ? -1 : 0);
}

std::string Loudspeaker::file_of(const Sound& sound) const {
  return folder_ / (std::string(sound.name) + ".ogg");
}

}  // namespace oozeholm
