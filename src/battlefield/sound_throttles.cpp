/*
 * Turns a flood of requests into spaced sounds, with one timer and one counter for each kind of
 * sound. A request only sets the timer to the next frame. The timer plays the sound when its
 * counter is 0, then rearms itself until the window has passed. Requests made meanwhile set the
 * same timer and add nothing.
 */
#include "battlefield/sound_throttles.h"

#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr double kPriority = 60;

struct Throttle {
  const char* counter;
  int window;  ///< Frames.
  std::array<const Sound*, 2> takes;
  double gain;
};

constexpr PerAttackSound<Throttle> kThrottles{{
    {"slimesound", 7, {&sound_slimeheadhit, &sound_slimeheadhit}, 0.25},
    {"swordsound", 8, {&sound_swordhit1, &sound_swordhit2}, 0.1},
    {"slingersound", 3, {&sound_slingerrelease, &sound_slingerrelease}, 0.25},
    {"spearsound", 4, {&sound_spearrelease, &sound_spearrelease}, 0.2},
    {"arrowsound", 3, {&sound_arrowrelease, &sound_arrowrelease}, 0.2},
}};

}  // namespace

void SoundThrottles::timer(Game& game, int which) {
  if (which < kFirstTimer) return;
  const auto sound = static_cast<AttackSound>(which - kFirstTimer);
  const Throttle& throttle = kThrottles[sound];
  int& counter = counters_[sound];
  if (counter == 0) play(game, {*game.show_random.pick(throttle.takes), kPriority, throttle.gain});
  // With a window of 8, the first ring plays and counts to 1, and the eighth returns the counter
  // to 0 and leaves the timer at rest.
  if (++counter >= throttle.window) {
    counter = 0;
  } else {
    arm(which, 1);
  }
}

void SoundThrottles::describe(Fields& fields) {
  for (std::size_t i = 0; i < counters_.values.size(); ++i) {
    fields.add(kThrottles.values[i].counter, counters_.values[i]);
  }
}

void request_sound(Game& game, AttackSound sound) {
  if (!game.audio.loaded(SoundGroup::kEffects)) return;
  if (auto* throttles = game.room.first<SoundThrottles>()) {
    throttles->arm(SoundThrottles::kFirstTimer + static_cast<int>(sound), 1);
  }
}

}  // namespace oozeholm
