/*
 * Drives Audio by counted frames, so no test waits for real time. The fixture loads both groups,
 * since a sound of an unloaded group gets no voice. The song and the thud play side by side, and
 * what ends, pauses or crowds out one must leave the other alone.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

namespace oozeholm {
namespace {

constexpr Sound kSong{"song", SoundGroup::kMusic, 2};
constexpr Sound kThud{"thud", SoundGroup::kEffects, 1};

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    audio.load(SoundGroup::kMusic);
    audio.load(SoundGroup::kEffects);
  }
  void wait(int frames) {
    for (int i = 0; i < frames; ++i) audio.advance_frame();
  }

  Audio audio;
};

TEST_F(AudioTest, VoicesEndLoopAndFadeByFrames) {
  const Voice song = audio.play(kSong, {.looping = true});
  const Voice thud = audio.play(kThud, {});
  // The fade takes 2000 ms, or 60 frames at 30 a second: half the gain is left after 30 frames and
  // none after 75.
  audio.set_gain(kSong, 0, 2000);
  wait(29);
  EXPECT_TRUE(audio.playing(thud));
  wait(1);
  EXPECT_FALSE(audio.playing(thud));
  EXPECT_NEAR(audio.gain(song), 0.5, 1e-9);
  wait(45);
  EXPECT_EQ(audio.gain(song), 0);
  // 75 frames are 2.5 seconds, and the 2-second loop leaves 0.5.
  EXPECT_NEAR(audio.position(song), 0.5, 1e-9);
}

TEST_F(AudioTest, AGroupPausesAndUnloadsWithoutTheOther) {
  const Voice song = audio.play(kSong, {});
  const Voice thud = audio.play(kThud, {});
  audio.set_paused(SoundGroup::kEffects, true);
  wait(45);
  EXPECT_TRUE(audio.playing(thud));
  EXPECT_EQ(audio.position(song), 1.5);

  audio.unload(SoundGroup::kEffects);
  EXPECT_EQ(audio.take_commands().back().action, SoundCommand::kStop);
  EXPECT_FALSE(audio.playing(thud));
  EXPECT_EQ(audio.play(kThud, {}), Voice::kNone);
  EXPECT_TRUE(audio.playing(song));
}

TEST_F(AudioTest, ACrowdOfEffectsPushesOutTheLeastImportantButNeverMusic) {
  const Voice song = audio.play(kSong, {.priority = 0.5});
  const Voice weak = audio.play(kThud, {.priority = 40});
  // These fill the effect voices, so 40 has to give way to 60, while the song keeps its voice at a
  // mere 0.5.
  for (int i = 0; i < Audio::kEffectVoices; ++i) audio.play(kThud, {.priority = 60});
  EXPECT_FALSE(audio.playing(weak));
  EXPECT_EQ(audio.play(kThud, {.priority = 40}), Voice::kNone);
  EXPECT_TRUE(audio.playing(song));
}

}  // namespace
}  // namespace oozeholm
