/*
 * Plays islands frame by frame and checks how the map starts, restores and saves itself, plays its
 * songs, moves the camera, hides what is far off and leads back to the menus. Each test makes a
 * TempDir and then a game on it, and that order matters: the game is destroyed first, while its
 * folder still stands. Time passes in step() and also inside helpers such as start_playing(), so a
 * frame count in a test depends on the calls before it. Globals that decide how an island begins
 * are set before the frames in which it reads them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "frontend/curtain.h"
#include "map/controller/level_table.h"
#include "map/controller/map_camera.h"
#include "platform/ini_file.h"
#include "support/saved_islands.h"
#include "support/staged_map.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using enum Clan;

// Adds nothing but a type name to its base. One of these in the room is enough to hold up the
// count of frames towards the next save.
class PendingBattle final : public PreBattleMenuBase {
  std::string type_name() const override { return "obj_prebattlemenu"; }
};

TEST(IslandStart, WaitsBehindTheCurtainWithItsSentinelsAndHud) {
  TempDir files;
  StagedMap game(files);
  EXPECT_EQ(game.room.in_view(kViewCentre), game.home().position());
  EXPECT_TRUE(curtain_opening(game));
  EXPECT_TRUE(map_paused(game));
  for (const Clan clan : kClans) {
    // A sentinel is told from the other armies by its place, at or above the room's top edge.
    const auto sentinels = game.room.all<Army>(clan).where([](auto& army) { return army.y <= 0; });
    ASSERT_EQ(sentinels.count(), 1);
    EXPECT_EQ(sentinels.first()->unitcanmove, !is_rival(clan));
  }
  // The sentinels found above are not in these counts, or more than two clans would have one.
  EXPECT_THAT(game.globals.currentarmycount.values, ElementsAre(1, 0, 1, 0, 0));

  // Sixty frames are too few for the island to be released, so both taps must go unheard. Tests
  // that step 90 frames find it released.
  game.step(60);
  game.tap(game.home());
  game.tap_named("obj_map_playbutton");
  EXPECT_FALSE(game.home().selected);
  EXPECT_TRUE(map_paused(game));
  EXPECT_FALSE(game.neighbour().armed(Town::kTurn));
  game.check_scene();
}

TEST(IslandStart, TakesItsValuesFromItsLevelAndLeavesAbsentClansAlone) {
  // No level in the table gives a clan 7 coins, so a 7 that is still there afterwards shows that
  // the clan's coins were not written.
  constexpr int kUntouched = 7;
  const struct {
    int level, winmap, armies;
    std::array<int, 5> coins;
  } cases[]{{1, 1, 2, {0, kUntouched, 0, kUntouched, kUntouched}},
            {2, 1, 3, {50, kUntouched, 25, kUntouched, kUntouched}},
            {3, 1, 3, {100, kUntouched, 20, kUntouched, kUntouched}},
            {4, 2, 5, {100, kUntouched, 30, 30, kUntouched}},
            {5, 3, 5, {125, kUntouched, 50, 50, 50}},
            {6, 5, 4, {100, kUntouched, 75, 75, 75}},
            {kConquestLevel, 2, 5, {100, kUntouched, 100, 100, 100}}};
  TempDir files;
  StagedMap game(files);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    // One game enters all the levels in turn, so the globals are spoiled before each entry.
    // Otherwise a value left by the level before could pass for one that was set.
    game.globals.coins.values.fill(kUntouched);
    game.globals.totalfactions = 3;
    game.globals.winpoint = 1;
    game.globals.cards[Clan::kBlue].add(CardKind::kMinorHealth, 1);
    game.enter_afresh(island_room(each.level));
    EXPECT_EQ(game.globals.currentlevel, each.level);
    EXPECT_EQ(game.globals.winpoint, 0);
    EXPECT_EQ(game.map().winmap, each.winmap);
    EXPECT_EQ(game.globals.maxarmycount[kGreen], each.armies);
    EXPECT_EQ(game.globals.coins.values, each.coins);
    EXPECT_EQ(game.globals.cards[kGreen].total, each.level == 1 ? 1 : 0);
    const auto& blue_cards = game.globals.cards[Clan::kBlue];
    EXPECT_EQ(blue_cards.total, 0);
    // Blue takes part where its coins are set, which is from level 4 on. On levels 1 to 3 its
    // coins stay 7 and its stack of cards stays too, although the total is 0 on every level.
    EXPECT_EQ(blue_cards.counts[CardKind::kMinorHealth] > 0, each.coins[3] == kUntouched);
  }
  // The grid may reach past the size it is given: 65 below 2000 on level 4, and 4 to the right of
  // 3000 on level 6.
  EXPECT_EQ(path_grid_area(4, {3000, 2000}).bottom, 2065);
  EXPECT_EQ(path_grid_area(6, {3000, 2000}).right, 3004);
}

// The head start needs level 2 with no tutorial due and no campaign save. Saving is held back on
// level 1 and while the tutorial is due on levels 2 and 4, but not in Conquest.
TEST(StartOfPlay, ChoosesTheHeadStartTheAdviceAndTheAutosave) {
  const struct {
    int level;
    bool tutorial_due, has_save;
    bool head_start, dosave;
  } cases[]{{1, false, false, false, false}, {2, true, false, false, false},
            {2, false, false, true, true},   {2, false, true, false, true},
            {4, true, false, false, false},  {kConquestLevel, true, false, false, true}};
  for (const auto& each : cases) {
    // The index names the case, since level 2 comes up three times.
    SCOPED_TRACE(&each - cases);
    TempDir files;
    StagedMap game(files, each.level);
    game.globals.progress.level2tutorial = each.tutorial_due;
    // An empty save will do, as its being there is what costs the head start. It has to be written
    // before the 90 frames in which the choice is made.
    if (each.has_save) game.storage.save(kCampaignWorldFile, {});
    game.step(90);
    EXPECT_EQ(game.globals.paused, 0);
    EXPECT_EQ(game.map().dosave, each.dosave);
    EXPECT_EQ(game.map().speechturn, each.head_start ? 70 : 0);
    EXPECT_EQ(game.home().townlevel, each.head_start ? 4 : 1);
    EXPECT_EQ(game.home().slimeworkers, each.head_start ? 8 : 2);
    EXPECT_EQ(game.home().barracksinzone, each.head_start ? 1 : 0);
    // The head start uses up plots: one icon is left of the four.
    EXPECT_EQ(game.room.all<PlotIcon>().count(), each.head_start ? 1 : 4);
  }
}

TEST(StartOfPlay, ReleasesAConquestIslandThatIsContinued) {
  TempDir files;
  // This game is a temporary, destroyed at the end of the statement. The next one therefore finds
  // just what it left in the folder.
  StagedMap(files).step(90);
  StagedMap game(files);
  // The 1 is what an absent key would give, so the 0 must have been stored by the first game.
  EXPECT_EQ(game.storage.load(kConquestSettingsFile).read("newlevel", "level", 1), 0);
  game.step(90);
  EXPECT_FALSE(game.globals.dontdeselect);
  EXPECT_FALSE(game.room.exists<CameraLock>());
  EXPECT_GE(game.neighbour().frames_left(Town::kTurn), 210);
  EXPECT_FALSE(game.home().armed(Town::kTurn));
  EXPECT_TRUE(map_paused(game));
}

TEST(StoredIslands, AreRestoredBeforePlayAndSavedEvery150CountedFrames) {
  std::vector<std::pair<int, int>> calls;  // The frame, and the trees that are instances in it.
  const auto note = [&](Game& game) {
    calls.emplace_back(game.room.frame(), game.room.all<Tree>().count());
  };
  TempDir files;
  // One note serves as all three hooks, so the calls are told apart by their order: two in frames
  // 2 and 3, before play, and a save with each one after that.
  StagedMap game(files, kConquestLevel, {note, note, note});
  game.start_playing();
  EXPECT_THAT(calls, ElementsAre(Pair(2, 1), Pair(3, 0)));
  // Runs up to a save, so that the count below begins at 0.
  ASSERT_TRUE(game.step_until([&] { return calls.size() == 3; }, 150));

  // These 149 frames are one short of a save. The 500 with a battle pending do not count, or four
  // saves would fall in them, and the single step at the end is the 150th.
  game.step(149);
  game.room.create<PendingBattle>({});
  game.step(500);
  game.room.destroy_all<PendingBattle>();
  EXPECT_EQ(calls.size(), 3u);
  game.step();
  EXPECT_EQ(calls.size(), 4u);
}

TEST(MapMusic, PlaysAllTenSongsInTurnAlsoWhenSilent) {
  TempDir files;
  StagedMap game(files, 1);
  game.globals.music = false;
  std::vector<int> songs;
  // Eleven songs show the step from the tenth back to the first. The limit on frames ends the loop
  // if the music stops.
  while (songs.size() < 11 && game.frame() < 40'000) {
    for (const std::string& name : game.sounds()) {
      // The prefix has 13 letters, so what follows it is the song's number.
      if (name.starts_with("sound_mapsong")) songs.push_back(std::stoi(name.substr(13)));
    }
    game.step(100);
  }
  ASSERT_EQ(songs.size(), 11u);
  // After song 3 comes 3 % 10 + 1 = 4, and after song 10 comes 10 % 10 + 1 = 1.
  for (std::size_t i = 1; i < songs.size(); ++i) EXPECT_EQ(songs[i], songs[i - 1] % 10 + 1);
  EXPECT_EQ(game.audio.gain(game.map().music.voice()), 0);
}

TEST(MapMusic, RestsAndGoesOn) {
  TempDir files;
  StagedMap game(files, 1);
  MapMusic& music = game.map().music;
  game.step(120);
  EXPECT_NEAR(game.audio.gain(music.voice()), 0.45, 1e-9);
  music.rest(game);
  game.step(300);
  music.resume(game);
  game.step(60);
  EXPECT_NEAR(game.audio.position(music.voice()), 6, 1e-9);
  EXPECT_NEAR(game.audio.gain(music.voice()), 0.45, 1e-9);
}

TEST(MapCamera, EasesInWholePixelsAndALockOrATouchEndsAGlide) {
  TempDir files;
  StagedMap game(files);
  game.start_playing();
  game.room.set_view({0, 500});
  game.room.create<CameraGlide>({1600, 350});
  game.step(60);
  EXPECT_EQ(game.room.view(), (Point{991, 0}));
  // A touch ends the glide even if it does not drag the map.
  game.tap({600, 100});
  EXPECT_FALSE(game.room.exists<CameraGlide>());

  game.drag({600, 300}, {700, 250});
  // The map follows the finger, so the view goes the other way: 991 - 100 = 891 across and 0 + 50
  // = 50 down.
  EXPECT_EQ(game.room.view(), (Point{891, 50}));
  EXPECT_EQ(game.find("obj_coins")->position(), game.room.in_view({27, 636}));

  game.room.create<CameraGlide>({});
  lock_camera(game);
  game.drag({600, 300}, {700, 250});
  EXPECT_FALSE(game.room.exists<CameraGlide>());
  EXPECT_EQ(game.room.view(), (Point{891, 50}));
}

TEST(Culling, HidesWhatIsFarFromTheViewUnlessThePlayerHasSelectedIt) {
  TempDir files;
  StagedMap game(files);
  game.start_playing();
  game.tap(game.army(kGreen));
  game.room.set_view({1400, 1100});
  // Moving the view hides nothing by itself; the frame after it does. Tapping the army has also
  // selected the home town, which is why that stays visible.
  game.step();
  EXPECT_TRUE(game.army(kGreen).visible);
  EXPECT_TRUE(game.home().visible);
  EXPECT_TRUE(game.plot(1).visible);
  EXPECT_TRUE(game.neighbour().visible) << "within a town's wide margin";
  EXPECT_FALSE(game.army(kRed).visible);
}

TEST(MapButtons, SwitchThePauseAndLeadHomeAfterAQuestion) {
  int saves = 0;
  TempDir files;
  StagedMap game(files, kConquestLevel, {.save_world = [&](Game&) { ++saves; }});
  game.start_playing();
  game.tap(game.home());
  game.tap_named("obj_map_playbutton");
  EXPECT_TRUE(map_running(game) && !map_paused(game));
  EXPECT_TRUE(game.home().selected);
  EXPECT_FALSE(game.find("obj_map_homebutton"));
  game.tap_named("obj_map_pausebutton");
  EXPECT_TRUE(map_paused(game) && !map_running(game));

  game.tap_named("obj_map_homebutton");
  game.check_scene();
  // While the question is open, a press elsewhere is used up in closing it. The play button must
  // not start the map with the same press.
  game.tap_named("obj_map_playbutton");
  EXPECT_FALSE(game.find("obj_map_homeconfirm"));
  EXPECT_TRUE(map_paused(game)) << "the press only closed the question";

  game.tap_named("obj_map_homebutton");
  game.tap(kViewCentre + Point{116, 55});
  EXPECT_EQ(saves, 1);
  // Read before the curtain closes, because the map and its music are gone with the room.
  const Voice song = game.map().music.voice();
  game.step(kCurtainFrames);
  EXPECT_EQ(game.room_id(), RoomId::rm_mainmenulevels);
  EXPECT_TRUE(game.globals.returningtomenulevels);
  EXPECT_FALSE(game.audio.playing(song));
}

TEST(MapButtons, PromiseNoContinueWhileTheOpeningAdviceHoldsTheSaveBack) {
  TempDir files;
  StagedMap game(files, 4);
  game.globals.progress.level2tutorial = false;
  game.step(90);
  game.tap_named("obj_map_homebutton");
  EXPECT_THAT(game.texts(), testing::Contains("It will start afresh next time."));
}

TEST(MapButtons, TheLeaveQuestionTellsOfFailingSavesAndFollowsThemWhileItIsOpen) {
  constexpr const char* kContinued = "You can continue it from the title screen.";
  constexpr const char* kOlderSave = "Saving failed: Continue starts from an older save.";
  constexpr const char* kAfresh = "Saving failed: it will start afresh next time.";
  for (const int level : {4, kConquestLevel}) {
    for (const bool saved_before : {true, false}) {
      SCOPED_TRACE(testing::Message() << level << (saved_before ? " saved before" : ""));
      const TempDir files;
      skip_tutorials(files);
      StoredMap game(files, level);
      game.start_playing();
      // With an earlier save in the folder, a failure leaves Continue something older to start
      // from. Without one, the island starts afresh.
      if (saved_before) save_now(game);
      const std::string draft = files.path(std::string(world_file_of(level)) + ".tmp");
      // The 200 frames allow for the 150 between two saves, so at least one save falls in them.
      // Value() turns the matcher into a bool, so a frame without the line is no failure yet.
      const auto box_says = [&](const char* line) {
        return game.step_until([&] { return testing::Value(game.texts(), Contains(line)); }, 200);
      };
      testing::internal::CaptureStderr();
      // A folder where the draft goes makes the save fail, as it cannot be opened for writing like
      // a file.
      std::filesystem::create_directory(draft);
      save_now(game);
      game.tap_named("obj_map_homebutton");
      EXPECT_THAT(game.texts(), Contains(saved_before ? kOlderSave : kAfresh));

      // The island is saved while the question is open, as while it is paused.
      std::filesystem::remove(draft);
      EXPECT_TRUE(box_says(kContinued));
      std::filesystem::create_directory(draft);
      EXPECT_TRUE(box_says(kOlderSave)) << "a save is there now";
      // Ends the capture before the next round starts one, since GoogleTest allows one at a time.
      // The text itself is dropped.
      testing::internal::GetCapturedStderr();
      ASSERT_TRUE(game.find("obj_map_homeconfirm"));
    }
  }
}

TEST(MapButtons, AnIslandThatWasLeftForTheMenusComesUpAfresh) {
  TempDir files;
  TestGame game(files);
  game.enter_afresh(RoomId::rm_islandtutorial);
  game.step(90);
  const int food = town_of(game, 1)->townslimefood.held;
  // Makes the store differ from a new island's, so that an island brought back as it was left
  // would show up below.
  town_of(game, 1)->pay({10, 0});
  game.room.first<MapController>()->leave(game);
  ASSERT_TRUE(game.step_until([&] { return game.room_id() == RoomId::rm_mainmenulevels; }, 100));

  game.go_to(RoomId::rm_islandtutorial);
  game.step();
  EXPECT_EQ(town_of(game, 1)->townslimefood.held, food);
  game.check_scene();
}

}  // namespace
}  // namespace oozeholm
