/*
 * Moves armies about a staged island and checks what follows when they merge, meet, withdraw or
 * return from a battle. The helpers make up one round trip: attack orders a march and waits for
 * the meeting, enter_battle taps through to the battle room, and come_back writes the survivors
 * into the shared globals and re-enters the island, which then settles owners, counts and goals.
 * Other tests give the rivals no orders and watch where they march by themselves.
 */
#include <gtest/gtest.h>

#include "frontend/curtain.h"
#include "map/armies/marches.h"
#include "map/armies/marshal.h"
#include "map/armies/pre_battle_menu.h"
#include "map/endings/outcome.h"
#include "map/extras/wind_machine.h"
#include "map/hud/map_buttons.h"
#include "support/small_island.h"
#include "support/staged_battle.h"
#include "support/staged_map.h"
#include "towns/island.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kGrey, Clan::kRed, Clan::kBlue;
using enum UnitKind;

constexpr int kLongMarch = 900;

UnitCounts slimes(int count) { return army({{kSlime, count}}); }

/// The battle rooms are empty here: a test says what the battle leaves behind.
class Armies : public testing::Test {
 protected:
  explicit Armies(int level = kConquestLevel) : game(files, level) {
    game.start_playing();
    run_map(game);
  }

  Army& post(Clan clan, Point at, const UnitCounts& units) {
    ++game.globals.currentarmycount[clan];
    return make_army(game, at, clan, units);
  }
  Town& found(int territory, Clan owner, Point at) {
    game.room.create<TerritoryCell>(at, territory);
    Town& town = make_town(game, at, {.territory = territory, .owner = owner, .collectors = 3});
    game.step();
    return town;
  }
  // False means that nobody met within the time of a long march. Some tests expect just that, so
  // nothing is asserted here.
  bool meet() {
    return game.step_until([&] { return battle_pending(game); }, kLongMarch);
  }
  // The map may still be paused from an earlier battle, so it is set running before the wait. A
  // failed assertion ends this helper but not the test that called it.
  void attack(Army& army, Point goal) {
    ASSERT_TRUE(army.march_to(game, goal));
    run_map(game);
    ASSERT_TRUE(meet());
  }
  // One frame brings up the menu before its button is tapped. The wait ends once the room belongs
  // to no level, and the returned room tells at whose home the battle is fought.
  RoomId enter_battle() {
    game.step();
    game.tap_named("obj_prebattlefight");
    game.step_until([&] { return !level_of(game.room_id()); }, kCurtainFrames);
    return game.room_id();
  }
  // Plays the part of the battle. The survivors and the returning flag must be set before go_to,
  // because the island settles the result on entry. Empty counts mean that a side was wiped out.
  // The map is paused afterwards, so a test that goes on calls run_map or attack.
  void come_back(const UnitCounts& ours, Clan enemy, const UnitCounts& theirs) {
    game.globals.battle_counts[kGreen] = ours;
    game.globals.battle_counts[enemy] = theirs;
    game.globals.returningtomap = true;
    game.go_to(island_room(game.globals.currentlevel));
    game.step(3);
  }
  bool has_attack_point(Clan clan, Point at) {
    const auto there = [at](const AttackPoint& point) { return point.position() == at; };
    return game.room.all<AttackPoint>(clan).where(there).any();
  }

  TempDir files;
  StagedMap game;
  Army& ours = game.army(kGreen);
  Army& reds = game.army(kRed);
};

// ---- Orders ----

TEST_F(Armies, ATapSendsTheSelectedArmyButADragOrAButtonDoesNot) {
  MarkerPoint& marker = game.room.create<MarkerPoint>({700, 700});
  game.tap(ours);
  // The tap that selects the army must not count as an order too, not even a frame later. The drag
  // and the button tap that follow happen while the army is selected, so they would show up here
  // as markers.
  EXPECT_EQ(ours.markers, 0);
  game.step();
  game.drag({300, 200}, {340, 200});
  game.tap_named("obj_map_pausebutton");
  EXPECT_EQ(ours.markers, 0);

  game.tap(StagedMap::kOpenGround - game.room.view());
  EXPECT_TRUE(ours.selected && ours.drawdots && marker.spacefree);
  EXPECT_EQ(ours.target.get(), &marker);
  run_map(game);
  game.step(kLongMarch);
  EXPECT_EQ(ours.position(), marker.position());
}

TEST_F(Armies, TwoArmiesOnOneSpotMergeOnlyIfTheyFit) {
  // The staged army has 10 slimes, so 89 more make 99, which still fits.
  post(kGreen, {780, 800}, slimes(89)).march_to(game, ours.position());
  game.step(100);
  EXPECT_EQ(ours.units, slimes(99));
  EXPECT_EQ(game.globals.currentarmycount[kGreen], 1);

  // One more would make 100, which does not fit. The handle shows whether the army still exists:
  // it has to stop about 34 away and not be taken in.
  const Handle<Army> extra = post(kGreen, {780, 800}, slimes(1));
  extra->march_to(game, ours.position());
  game.step(200);
  ASSERT_TRUE(extra);
  EXPECT_NEAR(distance(extra->position(), ours.position()), 34, 2);
}

// ---- Meetings ----

TEST_F(Armies, NobodyWalksThroughAHostileTownAndAnAttackerMayWithdraw) {
  game.neighbour().watchtower = 1;
  ours.move_to({1200, 896});
  attack(ours, {1700, 896});
  EXPECT_TRUE(map_paused(game));
  EXPECT_LT(ours.x, game.neighbour().x);
  game.step();
  game.check_scene();

  game.tap_named("obj_prebattlewithdraw");
  EXPECT_FALSE(game.room.exists<CameraLock>() || game.find("obj_prebattlefight"));
  run_map(game);
  EXPECT_FALSE(meet());
  EXPECT_EQ(ours.position(), game.home().doorstep());
  EXPECT_EQ(ours.units, slimes(10));
}

TEST_F(Armies, AWithdrawalKeepsClearOfTheArmiesThatGuardThePlace) {
  const Point doorstep = game.neighbour().doorstep();
  post(kRed, doorstep - Point{40, 0}, slimes(5));
  // Out of the town's reach, but beside its guard.
  game.room.create<MarkerPoint>(doorstep - Point{66, 0});
  ours.move_to({1200, doorstep.y});
  attack(ours, doorstep);
  game.step();

  game.tap_named("obj_prebattlewithdraw");
  run_map(game);
  EXPECT_FALSE(meet());
  // The nearer marker is passed over, since an army there would meet the guard again, and the way
  // leads back to the home doorstep.
  EXPECT_EQ(ours.position(), game.home().doorstep());
}

TEST_F(Armies, ATownFallsWhenItsLastArmyIsBeatenTheStrongestFirst) {
  Town& town = game.neighbour();
  town.watchtower = town.drawwatchtower = 2;
  town.gatewall = town.drawgatewall = true;
  reds.move_to(town.doorstep());
  post(kRed, town.doorstep() + Point{34, 0}, army({{kHeavy, 8}}));
  // A count left over for a clan that takes no part. It must be cleared on entering the battle,
  // which the comparison of the whole table below shows, as clans not named in it stand at zero.
  game.globals.battle_counts[kBlue] = slimes(7);

  attack(ours, town.doorstep());
  EXPECT_EQ(enter_battle(), RoomId::rm_redslimehome);
  PerClan<UnitCounts> expected;
  expected[kGreen] = slimes(10);
  expected[kRed] = army({{kHeavy, 8}});
  EXPECT_EQ(game.globals.battle_counts, expected);
  EXPECT_EQ(game.globals.watchtower, 2);
  EXPECT_EQ(game.globals.gatewall, 1);

  game.globals.watchtower = 1;
  game.globals.gatewall = 0;
  come_back(slimes(6), kRed, {});
  EXPECT_TRUE(map_paused(game) && curtain_opening(game) && !curtain_closing(game));
  EXPECT_TRUE(game.audio.playing(game.map().music.voice()));
  // One of the two red armies is left, so the town stays red until that one is beaten too.
  EXPECT_EQ(town.owner, kRed);
  EXPECT_TRUE(town.watchtower == 1 && town.drawwatchtower == 1 && !town.drawgatewall);
  EXPECT_EQ(game.globals.currentarmycount[kRed], 1);

  run_map(game);
  ASSERT_TRUE(meet());
  enter_battle();
  come_back(slimes(2), kRed, {});
  EXPECT_EQ(ours.units, slimes(2));
  EXPECT_EQ(town.owner, kGreen);
  EXPECT_TRUE(has_attack_point(kRed, town.doorstep()));
  EXPECT_EQ(accounting_fault(game, town), "");
}

TEST_F(Armies, AFightThatLeavesBothSidesOrNeitherTakesNothing) {
  reds.move_to(game.neighbour().doorstep());
  attack(ours, reds.position());
  enter_battle();
  come_back(slimes(3), kRed, slimes(4));
  run_map(game);
  EXPECT_FALSE(meet());

  attack(ours, reds.position());
  enter_battle();
  come_back({}, kRed, {});
  EXPECT_EQ(game.neighbour().owner, kRed);
  EXPECT_EQ(game.globals.currentarmycount[kGreen], 0);
  EXPECT_EQ(game.globals.currentarmycount[kRed], 0);
}

TEST_F(Armies, InTheFieldTheHolderOfTheLandIsAtHomeWithoutStructures) {
  // The 2 in the globals is a leftover that must become 0 for a battle in the open. The town's own
  // 2 must survive the return, so that 0 may not be written back to it.
  game.home().watchtower = game.globals.watchtower = 2;
  reds.move_to({700, 800});
  attack(ours, reds.position());
  EXPECT_EQ(enter_battle(), RoomId::rm_slimehome);
  EXPECT_EQ(game.globals.watchtower, 0);
  come_back(slimes(1), kRed, {});
  EXPECT_EQ(game.home().watchtower, 2);
}

TEST_F(Armies, ADefenderCannotWithdrawAndARetreatCostsTheTown) {
  ours.move_to(game.home().doorstep());
  reds.march_to(game, game.home().doorstep());
  EXPECT_FALSE(meet()) << "the truce turns it back";
  // Puts the clock at the end of the truce, so that the same march now leads to a battle.
  game.room.first<Marshal>()->runningframes = kTruceFrames;
  attack(reds, game.home().doorstep());
  EXPECT_FALSE(game.find("obj_prebattlewithdraw"));
  EXPECT_EQ(enter_battle(), RoomId::rm_slimehome);
  come_back({}, kRed, slimes(10));
  EXPECT_EQ(game.home().owner, kRed);
  EXPECT_EQ(game.plot(1).owner, kRed);
  EXPECT_TRUE(game.home().armed(Town::kTurn));
}

TEST_F(Armies, LeavingABattleForTheMenusGoesOnToTheLevelSelect) {
  const Voice song = game.map().music.voice();
  attack(ours, reds.position());
  enter_battle();
  // come_back sets returningtomap as well. The way to the menus takes precedence, and both the
  // flag and the map's song must be gone afterwards.
  game.globals.returningtomenulevels = true;
  come_back(slimes(10), kRed, slimes(10));
  EXPECT_EQ(game.room_id(), RoomId::rm_mainmenulevels);
  EXPECT_FALSE(game.globals.returningtomap || game.audio.playing(song));
}

TEST_F(Armies, AFallenKingsArmiesDisbandAndHisTownsPassToThePlayer) {
  game.map().winmap = 2;
  reds.units[kKing] = 1;
  post(kRed, {2000, 400}, slimes(50));
  attack(ours, reds.position());
  enter_battle();
  // Tells the island that the red king has fallen. The fifty slimes at 2000, 400 took no part in
  // the battle, yet they must disband too.
  game.globals.changeall[kRed] = true;
  game.globals.winpoint = 1;
  come_back(slimes(1), kRed, {});
  EXPECT_EQ(game.neighbour().owner, kGreen);
  EXPECT_EQ(game.room.all<Army>(kRed).count(), 1) << "the sentinel stays";
  EXPECT_EQ(outcome(game), Outcome::kOpen);
}

TEST_F(Armies, RivalsSettleTheirMeetingsByStrengthButLeaveKingsToThePlayer) {
  Town& town = found(3, kBlue, {1800, 900});
  town.watchtower = 2;
  Army& blues = post(kBlue, town.doorstep(), army({{kKing, 1}}));
  reds.units = slimes(90);
  reds.march_to(game, town.doorstep());
  EXPECT_FALSE(meet());
  // A king stops the settlement even at 90 against 1: no town falls and neither side loses anyone.
  EXPECT_TRUE(town.owner == kBlue && blues.has_king() && reds.units == slimes(90));

  blues.units = slimes(22);
  reds.march_to(game, town.doorstep());
  EXPECT_FALSE(meet());
  EXPECT_EQ(town.owner, kRed);
  EXPECT_EQ(town.watchtower, 0);
  EXPECT_EQ(game.globals.currentarmycount[kBlue], 0);
  // The 90 attackers lose between 16 and 20 in beating 22 defenders with a watchtower of level 2.
  EXPECT_GE(reds.units[kSlime], 70);
  EXPECT_LT(reds.units[kSlime], 75);
}

// ---- The rivals' marches ----

TEST_F(Armies, RivalsHoldTheirPostsUntilTheTruceEndsAndTheyCanWin) {
  AiPoint& guard_post = game.room.create<AiPoint>({1500, 700}, 1);
  game.room.create<AttackPoint>(game.home().doorstep(), kRed);
  ours.move_to(game.home().doorstep());
  reds.units = slimes(50);
  EXPECT_FALSE(meet());
  EXPECT_EQ(reds.position(), guard_post.position());
  EXPECT_TRUE(guard_post.spacefree);

  game.room.first<Marshal>()->runningframes = kTruceFrames;
  // Fifty against 45 is too close for the rivals to set out, while fifty against 30 is enough.
  ours.units = slimes(45);
  EXPECT_FALSE(meet());
  ours.units = slimes(30);
  ASSERT_TRUE(meet());
  EXPECT_EQ(game.room.first<PreBattleMenu>()->meeting.place->town(), &game.home());
  EXPECT_FALSE(guard_post.spacefree);
}

TEST_F(Armies, RivalsTakeGreyNeighboursEvenDuringTheTruce) {
  Town& near = found(3, kGrey, {1800, 900});
  Town& unlinked = found(4, kGrey, {1400, 500});
  // Both grey towns have a red attack point, so the link to the red town is the difference between
  // the one that is taken and the one that is left.
  link_towns(game.neighbour(), near, 2);
  for (const Town* town : {&near, &unlinked}) game.room.create<AttackPoint>(town->doorstep(), kRed);
  reds.units = slimes(50);
  EXPECT_FALSE(meet());
  EXPECT_EQ(near.owner, kRed);
  EXPECT_EQ(reds.units, slimes(50)) << "an open town costs nothing";
  EXPECT_FALSE(has_attack_point(kRed, near.doorstep()));
  EXPECT_EQ(unlinked.owner, kGrey);
}

// ---- What battles count toward ----

template <int kLevel>
class ArmiesOnLevel : public Armies {
 protected:
  // TEST_F builds its fixture without arguments, so the level has to come in as a template
  // argument.
  ArmiesOnLevel() : Armies(kLevel) {}
};
using ArmiesOnLevel2 = ArmiesOnLevel<2>;
using ArmiesOnLevel3 = ArmiesOnLevel<3>;
using ArmiesOnLevel6 = ArmiesOnLevel<6>;

TEST_F(ArmiesOnLevel2, ABeatenCampIsCountedAndComesDown) {
  PlotIcon& plot = game.plot(1);
  const Handle<Camp> camp = make_camp(game, plot.position(), game.home(), 1, 0, false);
  make_army(game, camp->position(), kGrey, slimes(5));
  attack(ours, camp->position());
  EXPECT_EQ(enter_battle(), RoomId::rm_greyslimehome);
  come_back(slimes(8), kGrey, {});
  run_map(game);
  EXPECT_FALSE(meet());
  EXPECT_FALSE(camp);
  EXPECT_TRUE(plot.clickable);
  EXPECT_EQ(game.map().goals.totalgreycamps, 1);
}

TEST_F(ArmiesOnLevel3, RaidersMarchOnTheMachineAtAnyOddsAndKingBattlesCount) {
  Town& town = found(WindMachine::kTerritory, kGreen, {1800, 700});
  game.room.create<WindMachine>({1900, 600});
  // These are odds at which rivals would otherwise stay away. No march is ordered here, so the
  // meeting comes from the reds setting out by themselves.
  ours.units = army({{kKing, 1}, {kHeavy, 80}});
  ours.move_to(town.doorstep());
  ASSERT_TRUE(meet());
  enter_battle();
  come_back(ours.units, kRed, {});
  EXPECT_EQ(game.map().goals.kingbattles, 1);
}

TEST_F(ArmiesOnLevel6, OnlyVictoriesCount) {
  // The defeat comes first and leaves ten reds for the second battle. Counting battles instead of
  // victories would give 2 at the end.
  Army& doomed = post(kGreen, {1200, 700}, slimes(1));
  attack(doomed, reds.position());
  enter_battle();
  come_back({}, kRed, slimes(10));
  EXPECT_EQ(game.map().goals.totalbattleswon, 0);
  attack(ours, reds.position());
  enter_battle();
  come_back(slimes(1), kRed, {});
  EXPECT_EQ(game.map().goals.totalbattleswon, 1);
}

}  // namespace
}  // namespace oozeholm
