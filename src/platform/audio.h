// The sounds that are playing, timed by frames so that the rules never wait for a sound card.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace oozeholm {

enum class SoundGroup { kMusic, kEffects };

/// Sounds are constants, and are told apart by their address.
struct Sound {
  std::string_view name;  ///< Also its file's.
  SoundGroup group;
  double seconds;
};

/// One playing of a sound. Everything may be asked of one that has ended, and does nothing.
enum class Voice { kNone };

/// What the loudspeaker has to do to follow the voices.
struct SoundCommand {
  enum Action { kStart, kSetGain, kPause, kResume, kStop };

  Action action;
  Voice voice;
  const Sound* sound;
  bool looping;
  double gain;
  double position;  ///< Seconds.
};

struct Playback {
  double priority = 0;
  double gain = 1;
  bool looping = false;
};

class Audio {
 public:
  /// Effects beyond this many push out the least important one. Music is never pushed out.
  static constexpr int kEffectVoices = 48;

  /// `Voice::kNone` when its group is not loaded, or all voices are more important.
  Voice play(const Sound& sound, const Playback& playback);

  void set_gain(Voice voice, double gain, int fade_ms = 0);
  void set_gain(const Sound& sound, double gain, int fade_ms = 0);
  void set_paused(Voice voice, bool paused);
  void set_paused(SoundGroup group, bool paused);
  void stop(Voice voice);
  void stop(const Sound& sound);

  /// True also while it is paused.
  bool playing(Voice voice) const { return find(voice) != nullptr; }
  /// The earliest voice that plays the sound.
  Voice voice_of(const Sound& sound) const;
  double gain(Voice voice) const;
  /// Seconds from the start of the sound; 0 once it has ended.
  double position(Voice voice) const;

  void load(SoundGroup group) { loaded_[static_cast<std::size_t>(group)] = true; }
  /// Also stops its voices.
  void unload(SoundGroup group);
  bool loaded(SoundGroup group) const { return loaded_[static_cast<std::size_t>(group)]; }

  void advance_frame();
  /// Everything since the last call.
  std::vector<SoundCommand> take_commands();

 private:
  struct Playing {
    Voice voice;
    const Sound* sound;
    Playback playback;
    int frames_played = 0;
    bool paused = false;
    double target_gain = 0;
    int fade_frames_left = 0;

    double position() const;
    bool finished() const;
  };

  const Playing* find(Voice voice) const;
  bool make_room_for_effect(double priority);
  void fade(Playing& playing, double gain, int fade_ms);
  void pause(Playing& playing, bool paused);
  template <class Test>
  void stop_if(Test test);
  void send(SoundCommand::Action action, const Playing& playing);

  std::array<bool, 2> loaded_{};
  std::vector<Playing> voices_;
  std::vector<SoundCommand> commands_;
  int last_voice_ = 0;
};

}  // namespace oozeholm
