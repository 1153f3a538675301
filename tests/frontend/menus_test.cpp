/*
 * Taps through the title and the level select and checks sounds, sprites, texts, stored files and
 * the room entered next. The fixture keeps one temporary folder for the whole test, while a launch
 * builds a new game over it, so files are what one launch hands to the next. Tests therefore write
 * their files before launching. Taking the sounds empties their list, so a check hears only what
 * came since the last one.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/level_select/conquest_setup.h"
#include "frontend/level_select/level_button.h"
#include "frontend/title/walker.h"
#include "support/test_game.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Positions within the view, not the room: kToCampaign's x of 105 is tapped while the view starts
// at 1256.
constexpr Point kStart{600, 320};
constexpr Point kContinueCampaign{924, 320};
constexpr Point kContinueConquest{284, 320};
constexpr Point kSoundToggle{100, 90};
constexpr Point kMusicToggle{100, 160};
constexpr Point kReset{1100, 610};
constexpr Point kResetYes{720, 580};
constexpr Point kResetNo{480, 580};
constexpr Point kToConquest{1124, 380};
constexpr Point kToCampaign{105, 380};

class MenusTest : public testing::Test {
 protected:
  // Destroys the game of an earlier launch, so references into it end here. The sounds of starting
  // up are dropped.
  TestGame& launch() {
    game_.emplace(files, 77);
    game_->step(2);
    game_->sounds();
    return *game_;
  }

  TestGame& open_level_select() {
    launch().tap(kStart);
    game_->step();
    game_->sounds();
    return *game_;
  }

  // The extra text follows the last value, so it must open with a section heading of its own.
  void store_progress(int uptolevel, bool tutorial_due, const std::string& more = "") {
    files.write(kProgressFile, "[uptolevel]\nlevel=" + std::to_string(uptolevel) +
                                   "\n[level2tutorial]\nlevel2t=" + std::to_string(tutorial_due) +
                                   "\n" + more);
  }

  // Works once the level select is open, and for a number that has a button, as the first match is
  // dereferenced.
  LevelButton& level(int number) {
    const auto has_number = [=](const LevelButton& button) { return button.level == number; };
    return *game_->room.all<LevelButton>().where(has_number).first();
  }

  template <class Kind>
  void choose(int value) {
    const auto has_value = [=](const Kind& chooser) { return chooser.value == value; };
    game_->tap(*game_->room.all<Kind>().where(has_value).first());
  }

  double music_gain() { return game_->audio.gain(game_->audio.voice_of(sound_mainmenumusic)); }

  // Must follow the tap that starts the curtain. The two taps here have to go unheeded: the first
  // lands on (105, 255), where the level select has its music toggle. The menu must still be there
  // after the wait and be gone one step later.
  void expect_curtain_then(RoomId island) {
    const RoomId menu = game_->room_id();
    game_->tap(kMusicToggle + Point{5, 95});
    game_->tap(kStart);
    game_->step(kCurtainFrames - 5);
    EXPECT_EQ(game_->room_id(), menu);
    EXPECT_TRUE(game_->globals.music);
    EXPECT_LT(music_gain(), 0.02);
    EXPECT_EQ(game_->room.first<ClosingCurtain>()->position(), game_->room.in_view({300, 350}));
    game_->check_scene();
    game_->step();
    EXPECT_EQ(game_->room_id(), island);
    EXPECT_EQ(game_->audio.voice_of(sound_mainmenumusic), Voice::kNone);
  }

  TempDir files;

 private:
  std::optional<TestGame> game_;
};

TEST_F(MenusTest, TheLevelTwoTutorialOpensEveryLevelAtTheNextLaunch) {
  const struct {
    int stored;
    bool tutorial_due;
    int expected;
  } cases[] = {{4, false, 7}, {4, true, 4}, {1, false, 1}, {7, true, 7}, {-3, true, 1}};
  // A stored 4 opens all 7 when the tutorial is no longer due but stays 4 while it is; a stored 1
  // gains nothing, and -3 is raised to 1.
  for (const auto& [stored, tutorial_due, expected] : cases) {
    store_progress(stored, tutorial_due);
    EXPECT_EQ(launch().globals.progress.uptolevel, expected) << stored;
  }
}

TEST_F(MenusTest, WithNothingStoredOnlyStartReacts) {
  // Level 1, a number too high and a word all fail to offer a campaign to continue; the two grey
  // boxes belong to the two Continue buttons.
  for (const char* level : {"1", "9", "many"}) {
    files.write(kCampaignWorldFile, std::string("[save]\ncurrentlevel=") + level);
    TestGame& game = launch();
    for (const Point at : {kContinueCampaign, kContinueConquest, kReset}) game.tap(at);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_THAT(game.sprites(), Contains("spr_main_menu_boxCgrey").Times(2));
    EXPECT_FALSE(game.storage.usable(kProgressFile));
  }
}

TEST_F(MenusTest, ContinueCampaignEntersTheStoredIsland) {
  files.write(kCampaignWorldFile, "[save]\ncurrentlevel=4");
  launch().tap(kContinueCampaign);
  // Island names lag the level by one: level 4 is played in rm_island3.
  expect_curtain_then(RoomId::rm_island3);
}

TEST_F(MenusTest, ContinueConquestSeedsFromTheSettingsFile) {
  // The first seed is above 2147483647, the limit of a signed 32-bit int, and must arrive whole.
  // An empty file still lets conquest continue, with seed 1.
  for (const auto& [text, seed] :
       {std::pair{"[worldseed]\nseed=4000000000", 4000000000U}, {"", 1U}}) {
    files.write(kConquestSettingsFile, text);
    TestGame& game = launch();
    game.tap(kContinueConquest);
    expect_curtain_then(RoomId::rm_randomisland);
    EXPECT_EQ(game.random.seed(), seed);
  }
}

TEST_F(MenusTest, TogglesSilenceEffectsAndMusic) {
  TestGame& game = launch();
  game.tap(kSoundToggle);
  game.tap(kMusicToggle);
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_EQ(music_gain(), 0);

  game.tap(kSoundToggle);
  game.step(2);
  EXPECT_THAT(game.sounds(), IsEmpty());
  // The click for switching sound back on is not heard until the third step after the tap.
  game.step();
  EXPECT_THAT(game.sounds(), ElementsAre("sound_click3"));

  game.tap(kStart);
  EXPECT_THAT(game.sprites(), Contains("spr_musicoffbutton"));
  game.tap({105, 255});
  EXPECT_EQ(music_gain(), 0.75);
}

TEST_F(MenusTest, LinksOpenTheirPages) {
  TestGame& game = launch();
  for (const double x : {292, 196, 100}) game.tap({x, 598});
  EXPECT_THAT(game.opened_pages,
              ElementsAre(WebPage::kPrivacyPolicy, WebPage::kFacebook, WebPage::kTwitter));
}

TEST_F(MenusTest, OnlyYesResetsTheCampaignAndConquestIsSpared) {
  store_progress(3, true, "[level2stars3]\nlevel2s3=1");
  files.write(kCampaignWorldFile, "[save]\ncurrentlevel=3");
  files.write(kConquestSettingsFile, "");
  TestGame& game = launch();
  // A tap at (600, 500) leaves the question open; No, or a tap at (600, 30), closes it with
  // progress untouched.
  for (const Point refusal : {kResetNo, Point{600, 30}}) {
    game.tap(kReset);
    game.tap({600, 500});
    EXPECT_THAT(game.texts(), Contains("Campaign progress?"));
    game.check_scene();
    game.tap(refusal);
    EXPECT_THAT(game.texts(), Not(Contains("Campaign progress?")));
    EXPECT_EQ(game.globals.progress.uptolevel, 3);
  }

  game.tap(kReset);
  game.tap(kResetYes);
  EXPECT_EQ(game.sounds().back(), "sound_saving");
  EXPECT_FALSE(game.globals.progress.star(2, 3));
  EXPECT_TRUE(game.storage.usable(kProgressFile));
  // The reset empties the progress file but keeps it, and removes the stored island outright. One
  // grey box is left, since conquest's settings stay.
  EXPECT_EQ(files.read(kProgressFile), "");
  EXPECT_FALSE(game.storage.usable(kCampaignWorldFile));
  EXPECT_THAT(game.sprites(), Contains("spr_main_menu_boxCgrey").Times(1));
  game.tap(kReset);
  game.tap(kContinueCampaign);
  EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(MenusTest, AnOpenLevelTakesTwoTapsAndDropsTheStoredIsland) {
  store_progress(3, true, "[level2stars3]\nlevel2s3=1");
  files.write(kCampaignWorldFile, "[save]\ncurrentlevel=2");
  TestGame& game = open_level_select();
  EXPECT_THAT(game.texts(), Contains("1/16"));
  // Level 3 is the highest open one because the tutorial is still due, so level 4 gives no sound.
  game.tap(level(4));
  EXPECT_THAT(game.sounds(), IsEmpty());

  game.tap(level(2));
  EXPECT_THAT(game.sprites(), Contains("spr_bottomleftmenucollectedstar").Times(1));
  game.tap(level(3));
  // One level at a time can await its second tap: choosing 3 takes the confirmation from 2, hence
  // two first-tap sounds before the confirming one.
  EXPECT_FALSE(level(2).confirm);
  EXPECT_THAT(game.texts(), Contains("Include your king in 5 battles."));
  EXPECT_TRUE(game.storage.usable(kCampaignWorldFile));
  game.check_scene();

  game.tap(level(3));
  EXPECT_THAT(game.sounds(), ElementsAre("sound_click2", "sound_click2", "sound_click1"));
  EXPECT_FALSE(game.storage.usable(kCampaignWorldFile));
  expect_curtain_then(RoomId::rm_island2);
}

TEST_F(MenusTest, ConquestBeginsOnceBothChoicesAreMade) {
  files.write(kConquestWorldFile, "");
  TestGame& game = open_level_select();
  game.tap(kToConquest);
  const auto& begin = *game.room.first<ConquestBeginButton>();
  choose<ClanChooser>(3);
  choose<ClanChooser>(2);
  choose<SizeChooser>(1);
  // Tapping the chosen size again takes the choice back, so no size is set when Begin is first
  // tapped.
  choose<SizeChooser>(1);
  game.tap(begin);
  EXPECT_FALSE(begin.confirm);

  choose<SizeChooser>(4);
  game.tap(begin);
  EXPECT_TRUE(begin.confirm);
  game.check_scene();
  // Turning the page and back withdraws the confirmation but keeps both choices, so two more taps
  // on Begin suffice.
  game.tap(kToCampaign);
  game.tap(kToConquest);
  EXPECT_FALSE(begin.confirm);

  game.tap(begin);
  game.tap(begin);
  EXPECT_EQ(game.globals.totalfactions, 3);
  EXPECT_EQ(game.globals.islandsize, 4);
  EXPECT_FALSE(game.storage.usable(kConquestWorldFile));
  // Moving the generator to 5 first shows that the island is not seeded from its present state:
  // 77, the number given at launch, is what must come back.
  game.random.reseed(5);
  expect_curtain_then(RoomId::rm_randomisland);
  EXPECT_EQ(game.random.seed(), 77U);
}

TEST_F(MenusTest, ArrivingFromAnIslandStoresProgressBehindTheCurtain) {
  TestGame& game = launch();
  game.globals.returningtomenulevels = true;
  game.globals.progress.star(2, 3) = true;
  game.enter_afresh(RoomId::rm_mainmenulevels);
  EXPECT_THAT(game.sounds(), ElementsAre("sound_mainmenumusic"));
  EXPECT_THAT(files.read(kProgressFile),
              testing::HasSubstr("[level2stars3]\nlevel2s3=1\n[level2tutorial]\nlevel2t=1\n"
                                 "[level3stars1]\nlevel3s1=0\n"));

  // The page arrow is dead while the curtain is in the way, so the view stays at 9; after
  // kCurtainFrames the same tap reaches 1256.
  game.tap(kToConquest);
  EXPECT_EQ(game.room.view().x, 9);
  game.step(kCurtainFrames);
  game.tap(kToConquest);
  EXPECT_EQ(game.room.view().x, 1256);
  game.tap({105, 115});
  EXPECT_EQ(game.room_id(), RoomId::rm_mainmenu);
}

TEST_F(MenusTest, TheLevelSelectTellsOfAFailingProgressSaveClearOfEverythingOnBothPages) {
  // A directory that already bears the temporary file's name makes the save fail.
  std::filesystem::create_directory(files.path(std::string(kProgressFile) + ".tmp"));
  TestGame& game = launch();
  game.globals.returningtomenulevels = true;
  testing::internal::CaptureStderr();
  game.enter_afresh(RoomId::rm_mainmenulevels);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(kProgressFile));
  game.step(kCurtainFrames + 1);
  for (const Point page_arrow : {kToConquest, kToCampaign}) {
    EXPECT_THAT(game.texts(),
                Contains("Your progress is not being saved: something is in the way."));
    const std::vector<Box> strips = game.drawn("spr_map_hint");
    ASSERT_EQ(strips.size(), 1U);
    EXPECT_TRUE(Box::from_corner({}, kViewSize).contains(strips[0].centre()));
    // Boxes are moved from room to view coordinates before they are held against the strip, which
    // is measured in the view.
    for (const Instance& each : game.room.all<Instance>()) {
      if (!each.sprite || !each.visible) continue;
      EXPECT_FALSE(each.box().moved(Point{} - game.room.view()).overlaps(strips[0]))
          << each.type_name() << " at " << game.room.view().x;
    }
    game.tap(page_arrow);
  }
}

TEST_F(MenusTest, WalkersCrossTheTitleWithNeverTwoBigOnes) {
  TestGame& game = launch();
  const auto is_big = [](const Walker& walker) { return walker.chooseslime == 6; };
  const auto mid_screen = [](const Walker& walker) { return std::abs(walker.y - 350) < 3; };
  int crossings = 0;
  for (int frame = 0; frame < 30000; ++frame) {
    game.step();
    ASSERT_LE(game.room.all<Walker>().where(is_big).count(), 1);
    // Adds the walkers within 3 of y 350 in each frame, so one that lingers there adds more than
    // once.
    crossings += game.room.all<Walker>().where(mid_screen).count();
  }
  EXPECT_GT(crossings, 150);
}

}  // namespace
}  // namespace oozeholm
