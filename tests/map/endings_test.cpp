/*
 * Plays staged levels up to the moment their goals, a victory or a defeat are judged, then checks
 * what follows from the verdict: stars, end banners, speeches, opened levels and world files. A
 * test changes counters or the island itself, arms the objective check and steps the game, because
 * the verdict comes from that check and not from the change. Results are read from the running
 * game, or from a second game opened on the same directory when storage is in question. Many tests
 * judge twice, since rewards and endings must not repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files.h"
#include "frontend/curtain.h"
#include "map/advice/speech_menu.h"
#include "map/endings/banner.h"
#include "map/extras/balloon.h"
#include "map/extras/portal.h"
#include "map/extras/wind_machine.h"
#include "map/hud/hud.h"
#include "platform/fields.h"
#include "platform/ini_file.h"
#include "support/staged_map.h"

namespace oozeholm {
namespace {

using enum Clan;

// TempDir has to stay the first base: bases are built in order and destroyed in reverse, so the
// directory exists before the map that is given it and outlives that map.
struct Played : TempDir, StagedMap {
  explicit Played(int level, IslandHooks hooks)
      : StagedMap(static_cast<TempDir&>(*this), level, std::move(hooks)) {
    begin();
  }
  explicit Played(int level) : StagedMap(static_cast<TempDir&>(*this), level) { begin(); }

  void begin() {
    globals.progress.level2tutorial = false;
    start_playing();
    step(2);
  }

  // Arming only requests a verdict; the step gives the check a frame to run in.
  void check() {
    arm_objective_check(*this);
    step();
  }
  // Looks the name up among the fields of both the globals and the map, so callers need not know
  // which one holds a counter. The name must be a described field, as the result is used without a
  // test. The new value is judged before this returns.
  void set(std::string_view name, int value) {
    Fields fields;
    globals.describe(fields);
    map().describe(fields);
    fields.find(name)->assign(value);
    check();
  }
  Town& add_town(int territory, Clan owner) {
    return make_town(*this, {200.0 * territory, 300}, {.territory = territory, .owner = owner});
  }
  // The first step lets a pending speech appear. After that each tap must bring the menu nearer
  // its end, because the loop stops only when none is left.
  void hear_out() {
    step();
    while (room.exists<SpeechMenu>()) tap(*room.first<SpeechMenu>());
  }
  /// What the next launch would find.
  Progress stored() const { return TestGame(static_cast<const TempDir&>(*this)).globals.progress; }
};

TEST(Stars, EachGoalIsAwardedAtItsMarkOnceAndStored) {
  constexpr struct {
    int level, goal;
    const char* counter;
    // The miss must earn nothing and the mark must earn the star. Most goals count upwards, but
    // grey camps and battles won are upper limits: 6 camps miss and 5 succeed, 11 battles miss and
    // 10 succeed.
    int miss, mark;
  } kCases[]{
      {2, 1, "totalresourcesgathered", 999, 1000},
      {2, 2, "totalgreycamps", 6, 5},
      {2, 3, "winpoint", 0, 1},
      {3, 1, "totalcoinsgathered", 699, 700},
      {3, 2, "kingbattles", 4, 5},
      {4, 1, "totalcardsgathered", 14, 15},
      {4, 2, "totalenemieskilled", 999, 1000},
      {4, 3, "winpoint", 1, 2},
      {5, 1, "totalguardedtowns", 4, 5},
      {5, 2, "totalunits", 299, 300},
      {5, 3, "winpoint", 2, 3},
      {6, 1, "upgradedworkers", 4, 5},
      {6, 2, "totalbattleswon", 11, 10},
  };
  for (const auto& [level, goal, counter, miss, mark] : kCases) {
    SCOPED_TRACE(counter);
    Played game(level);
    game.set(counter, miss);
    EXPECT_EQ(game.globals.progress.stars_collected(level), 0);
    game.set(counter, mark);
    // Judges the reached mark a second time; a repeated award would show as a second sound or a
    // second star on the panel.
    game.check();
    EXPECT_EQ(std::ranges::count(game.sounds(), "sound_starcollected"), 1);
    EXPECT_EQ(game.room.first<StatusPanel>()->collectedstars, 1);
    EXPECT_TRUE(game.stored().star(level, goal));
    game.check_scene();
  }
}

TEST(Stars, TheCountersFollowTheIslandByThemselves) {
  Played game(5);
  EXPECT_EQ(game.map().goals.totalunits, 10);
  game.home().watchtower = game.home().drawwatchtower = 2;
  game.home().gatewall = true;
  // The island starts with 10 units, so 290 more make exactly the 300 that goal 2 of this level
  // asks for.
  game.army(kGreen).units[UnitKind::kBig] = 290;
  game.step(2);
  EXPECT_TRUE(game.globals.progress.star(5, 2));
  EXPECT_EQ(game.map().goals.totalguardedtowns, 0) << "the wall is not finished";
  // The town counts as guarded only once drawgatewall joins gatewall; until then the total stays
  // 0.
  game.home().drawgatewall = true;
  game.step();
  EXPECT_EQ(game.map().goals.totalguardedtowns, 1);
}

TEST(Endings, TheTutorialCompletesOnceAndGivesNoStarWithoutTheKing) {
  Played game(kTutorialLevel);
  // A lose point is set as well, to show that it does not keep the tutorial from completing.
  game.globals.losepoint = 1;
  game.set("totalcontrolledregions", 3);
  game.check();
  EXPECT_TRUE(game.find("obj_level_complete"));
  EXPECT_EQ(game.room.all<EndBanner>().count(), 1);
  EXPECT_FALSE(game.globals.progress.star(1, 1));
}

TEST(Endings, AVictoryOpensTheNextLevelDeletesTheSaveAndLeadsToTheLevelSelect) {
  // Each triple is the level, the highest open level before and the one after. Winning level 2
  // raises 2 to 3 but must not lower 5 to 3, and a conquest victory leaves the value alone.
  for (const auto& [level, open_before, open_after] :
       {std::array{2, 2, 3}, {2, 5, 5}, {kConquestLevel, 1, 1}}) {
    Played game(level);
    const bool conquest = level == kConquestLevel;
    // Both worlds are saved first, so that the test can tell deleting the save of the mode played
    // from deleting both.
    for (const auto file : {kCampaignWorldFile, kConquestWorldFile}) game.storage.save(file, {});
    game.globals.progress.uptolevel = open_before;
    game.set("winpoint", 1);
    EXPECT_EQ(game.globals.progress.uptolevel, open_after);
    EXPECT_EQ(game.storage.usable(kCampaignWorldFile), conquest);
    EXPECT_EQ(game.storage.usable(kConquestWorldFile), !conquest);
    EXPECT_FALSE(game.storage.usable(kConquestSettingsFile));

    game.step();
    game.tap_named("obj_level_complete_button");
    game.step(kCurtainFrames);
    EXPECT_EQ(game.room_id(), RoomId::rm_mainmenulevels);
    EXPECT_TRUE(game.globals.returningtomenulevels);
  }
}

TEST(Endings, ADefeatOutweighsAVictoryAndIsNeverSaved) {
  int saves = 0;
  // The counter is declared before the game because the hook holds a reference to it.
  Played game(2, {.save_world = [&saves](Game&) { ++saves; }});
  game.storage.save(kCampaignWorldFile, {});
  game.globals.winpoint = game.globals.losepoint = 1;
  EXPECT_EQ(outcome(game), Outcome::kLost);
  game.step(200);
  game.check_scene();
  game.tap_named("obj_level_failed_button");
  game.step(kCurtainFrames);
  EXPECT_EQ(game.room_id(), RoomId::rm_mainmenulevels);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(game.storage.usable(kCampaignWorldFile));
  EXPECT_FALSE(game.globals.progress.star(2, 3));
  EXPECT_EQ(game.globals.progress.uptolevel, 1);
}

TEST(Endings, TheWindMachineWaitsForEveryConditionAndSpeaksOnce) {
  Played game(kWindMachineLevel);
  game.neighbour().owner = kGreen;
  Town& town = game.add_town(3, kGreen);
  WindMachine& machine = game.room.create<WindMachine>({700, 300});
  const auto still_open = [&] {
    game.check();
    return outcome(game) == Outcome::kOpen;
  };
  // From here one condition at a time is left unmet while the others hold: the red army, the
  // unfinished machine, the grey town, then the balloon. Each failure to end therefore has a
  // single cause.
  machine.completebuilding = true;
  EXPECT_TRUE(still_open()) << "a red army is left";
  remove_army(game, game.army(kRed));
  machine.completebuilding = false;
  EXPECT_TRUE(still_open());
  machine.completebuilding = true;
  town.owner = kGrey;
  EXPECT_TRUE(still_open());
  town.owner = kGreen;
  Balloon& balloon = game.room.create<Balloon>({});
  EXPECT_TRUE(still_open());
  game.room.destroy(balloon);

  EXPECT_FALSE(still_open());
  EXPECT_EQ(game.map().speechturn, kWindSpeech);
  // The star comes with the verdict, but the banner has to wait until the speech has been heard.
  EXPECT_TRUE(game.globals.progress.star(3, 3) && !game.room.exists<EndBanner>());
  game.hear_out();
  game.step();
  EXPECT_EQ(game.map().speechturn, kWindSpeechOver);
  EXPECT_TRUE(game.find("obj_level_complete") && !game.room.exists<SpeechMenu>());
}

TEST(Endings, TheFourthCrystalRegionOpensThePortalOnce) {
  Played game(kCrystalLevel);
  game.army(kGreen).units[UnitKind::kKing] = 1;
  for (const int territory : {4, 6, 8}) game.add_town(territory, kGreen);
  game.step(2);
  EXPECT_EQ(outcome(game), Outcome::kOpen);

  // The neighbour's town is the fourth region beside 4, 6 and 8. The extra check below must not
  // open a second portal.
  game.neighbour().owner = kGreen;
  game.step(2);
  game.check();
  EXPECT_EQ(game.map().speechturn, kCrystalSpeech);
  EXPECT_EQ(game.room.all<Portal>().count(), 1);
  EXPECT_TRUE(game.globals.progress.star(6, 3) && game.globals.dontdeselect);
  game.hear_out();
  EXPECT_TRUE(game.step_until([&] { return game.find("obj_level_complete"); }, 400));
  EXPECT_EQ(game.globals.progress.uptolevel, kEveryLevelOpen);
}

}  // namespace
}  // namespace oozeholm
