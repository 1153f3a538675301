/*
 * Checks the desktop side against fixed numbers: recolouring and hiding parts of an SVG, mapping
 * the screen to the view, pacing frames, limiting loud sound, and the lengths of the sound files.
 * The tests share no state, and the last one alone reads the assets.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "core/clan.h"
#include "core/sounds.h"
#include "desktop/assets.h"
#include "desktop/frame_pacer.h"
#include "desktop/loudspeaker.h"
#include "desktop/renderer.h"

namespace oozeholm {
namespace {

TEST(Art, ShowsOneFrameInOneClansColours) {
  const std::string svg =
      R"(<a data-frames="0 2-4"/><b data-frames="13"/><c data-palette="red" fill="#4fc23c"/>)"
      R"(<d data-palette="green blue"/>)";
  // Frame 3 lies within 2-4 but is not 13, so a stays and b is hidden; d lists green and blue, not
  // red.
  EXPECT_EQ(prepare_svg(svg, 3, *palette_of(Clan::kRed)),
            R"(<a data-frames="0 2-4"/><b display="none"/><c data-palette="red" fill="#ea4a45"/>)"
            R"(<d display="none"/>)");
}

TEST(Letterbox, MapsThePictureOntoAWiderScreen) {
  const Letterbox letterbox({3000, 1400});
  // The 1200 by 700 view doubles to 2400 by 1400, which leaves bars 300 wide at either side.
  EXPECT_EQ(letterbox.to_view({300, 0}), (Point{0, 0}));
  EXPECT_EQ(letterbox.to_view({2700, 1400}), (Point{1200, 700}));
}

TEST(FramePacer, KeepsItsBeatButDoesNotRaceAfterAStall) {
  constexpr auto kFrame = FramePacer::kFrame;
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.next_frame(start + kFrame / 2), start + kFrame);
  // After the stall the beat restarts from the present frame; the frames missed in between are not
  // made up.
  EXPECT_EQ(pacer.next_frame(start + 50 * kFrame), start + 50 * kFrame);
  EXPECT_EQ(pacer.next_frame(start + 50 * kFrame), start + 51 * kFrame);
}

TEST(Limiter, HoldsALoudMixUnderFullScaleAndLeavesAQuietOneAlone) {
  std::vector<float> samples{0.5F, -0.25F, 30, -40, 20};
  Limiter().process(samples);
  EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 1)));
  EXPECT_EQ(samples[1], -0.25F);
}

// The rules time their fades by these lengths.
TEST(Sounds, AreAsLongAsTheGameBelieves) {
  // The driver has to be chosen before audio opens; with the dummy one the test needs no sound
  // hardware.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const std::filesystem::path folder = find_assets() / "audio";
  const Loudspeaker loudspeaker(folder);
  for (const Sound* sound : kAllSounds) {
    const std::filesystem::path file = folder / (std::string(sound->name) + ".ogg");
    const Owned<Mix_Music, Mix_FreeMusic> music(Mix_LoadMUS(file.c_str()));
    ASSERT_TRUE(music) << file;
    EXPECT_NEAR(Mix_MusicDuration(music.get()), sound->seconds, 0.05) << sound->name;
  }
}

}  // namespace
}  // namespace oozeholm
