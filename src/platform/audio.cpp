/*
 * Times each voice by counting frames and queues what the loudspeaker must do as commands. A voice
 * joins the list if its group is loaded, the setters and stops change whichever voices match, and
 * advance_frame moves clocks and fades on and drops voices that have run out. take_commands then
 * hands over the queue in the order it was filled and leaves it empty. A voice number that matches
 * nothing changes nothing.
 */
#include "platform/audio.h"

#include <algorithm>
#include <utility>

#include "platform/screen.h"

namespace oozeholm {

double Audio::Playing::position() const {
  // The remainder matters for a looping sound: 5 seconds into a 2-second loop gives 1.
  return std::fmod(static_cast<double>(frames_played) / kFramesPerSecond, sound->seconds);
}

bool Audio::Playing::finished() const {
  return !playback.looping && frames_played >= sound->seconds * kFramesPerSecond;
}

template <class Test>
void Audio::stop_if(Test test) {
  // The commands go out before the erasure, because send reads the voice that is about to go. The
  // test runs in both passes, so it must answer the same each time.
  for (const Playing& playing : voices_) {
    if (test(playing)) send(SoundCommand::kStop, playing);
  }
  std::erase_if(voices_, test);
}

Voice Audio::play(const Sound& sound, const Playback& playback) {
  if (!loaded(sound.group)) return Voice::kNone;
  if (sound.group == SoundGroup::kEffects && !make_room_for_effect(playback.priority)) {
    return Voice::kNone;
  }
  // Numbers start at 1, so a playing voice does not equal kNone, which is 0.
  const auto voice = static_cast<Voice>(++last_voice_);
  send(SoundCommand::kStart, voices_.emplace_back(Playing{voice, &sound, playback}));
  return voice;
}

void Audio::set_gain(Voice voice, double gain, int fade_ms) {
  for (Playing& playing : voices_) {
    if (playing.voice == voice) fade(playing, gain, fade_ms);
  }
}

void Audio::set_gain(const Sound& sound, double gain, int fade_ms) {
  for (Playing& playing : voices_) {
    if (playing.sound == &sound) fade(playing, gain, fade_ms);
  }
}

void Audio::set_paused(Voice voice, bool paused) {
  for (Playing& playing : voices_) {
    if (playing.voice == voice) pause(playing, paused);
  }
}

void Audio::set_paused(SoundGroup group, bool paused) {
  for (Playing& playing : voices_) {
    if (playing.sound->group == group) pause(playing, paused);
  }
}

void Audio::stop(Voice voice) {
  stop_if([voice](const Playing& playing) { return playing.voice == voice; });
}

void Audio::stop(const Sound& sound) {
  stop_if([&sound](const Playing& playing) { return playing.sound == &sound; });
}

Voice Audio::voice_of(const Sound& sound) const {
  const auto playing = std::ranges::find(voices_, &sound, &Playing::sound);
  return playing == voices_.end() ? Voice::kNone : playing->voice;
}

double Audio::gain(Voice voice) const {
  const Playing* playing = find(voice);
  return playing ? playing->playback.gain : 0;
}

double Audio::position(Voice voice) const {
  const Playing* playing = find(voice);
  return playing ? playing->position() : 0;
}

void Audio::unload(SoundGroup group) {
  stop_if([group](const Playing& playing) { return playing.sound->group == group; });
  loaded_[static_cast<std::size_t>(group)] = false;
}

void Audio::advance_frame() {
  for (Playing& playing : voices_) {
    if (playing.paused) continue;
    ++playing.frames_played;
    if (playing.fade_frames_left == 0) continue;
    double& gain = playing.playback.gain;
    // Dividing by the frames left makes the steps equal: from 1 to 0 over 4 frames, taking 1/4,
    // 1/3, 1/2 and then all of the remainder gives 0.75, 0.5, 0.25 and 0.
    gain = std::lerp(gain, playing.target_gain, 1.0 / playing.fade_frames_left--);
    send(SoundCommand::kSetGain, playing);
  }
  // The loudspeaker lags a little and ends these by itself; a stop would clip their tails.
  std::erase_if(voices_, [](const Playing& playing) { return playing.finished(); });
}

std::vector<SoundCommand> Audio::take_commands() { return std::exchange(commands_, {}); }

const Audio::Playing* Audio::find(Voice voice) const {
  const auto playing = std::ranges::find(voices_, voice, &Playing::voice);
  return playing == voices_.end() ? nullptr : &*playing;
}

bool Audio::make_room_for_effect(double priority) {
  int effects = 0;
  const Playing* weakest = nullptr;
  for (const Playing& playing : voices_) {
    if (playing.sound->group != SoundGroup::kEffects) continue;
    ++effects;
    if (!weakest || playing.playback.priority < weakest->playback.priority) weakest = &playing;
  }
  if (effects < kEffectVoices) return true;
  // A tie goes to the newcomer, and the earliest of equally weak effects makes way. With all
  // voices at priority 2, a new 2 gets in and a new 1 is refused.
  if (weakest->playback.priority > priority) return false;
  stop(weakest->voice);
  return true;
}

void Audio::fade(Playing& playing, double gain, int fade_ms) {
  playing.target_gain = gain;
  // Whole frames only: a fade shorter than one frame, like the default of 0, takes effect at once
  // and also ends a fade still under way.
  playing.fade_frames_left = fade_ms * kFramesPerSecond / 1000;
  if (playing.fade_frames_left > 0) return;
  playing.playback.gain = gain;
  send(SoundCommand::kSetGain, playing);
}

void Audio::pause(Playing& playing, bool paused) {
  if (std::exchange(playing.paused, paused) == paused) return;
  send(paused ? SoundCommand::kPause : SoundCommand::kResume, playing);
}

void Audio::send(SoundCommand::Action action, const Playing& playing) {
  commands_.push_back({action, playing.voice, playing.sound, playing.playback.looping,
                       playing.playback.gain, playing.position()});
}

}  // namespace oozeholm
