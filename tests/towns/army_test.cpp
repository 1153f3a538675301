/*
 * Tests how armies move over the map and when a red army leaves its defence post to protect its
 * town. All scenes are built on SmallIsland, with territories 400 px wide, so an army's x tells
 * whose land it is on. The recall tests share Outpost, which puts a guard on a post in territory 3
 * while its home is town 2 at x 600.
 */
#include <gtest/gtest.h>

#include "support/small_island.h"

namespace oozeholm {
namespace {

class MapArmy : public testing::Test, public SmallIsland {};

TEST_F(MapArmy, WalksItsRouteWhileTheMapRunsAndKnowsItsTerritory) {
  Army& army = make_army(game, {300, 100}, Clan::kGreen, {{5, 0, 0, 0, 0, 0, 0, 0}});
  auto& start = game.room.create<MarkerPoint>(army.position());
  auto& goal = game.room.create<MarkerPoint>({450, 100});
  army.claim(game, &start);
  ASSERT_TRUE(army.march_to(game, goal));
  // spacefree is true while an army holds the point, so setting off gives up the start and takes
  // the goal at once, before arrival.
  EXPECT_FALSE(start.spacefree);
  EXPECT_TRUE(goal.spacefree);

  pause();
  game.step(10);
  EXPECT_EQ(army.x, 300);
  EXPECT_EQ(army.linkedtotown, 1);
  run();
  // The 150 px must take 100 or 101 frames, about 1.5 px a frame: the marker is still ahead after
  // 99 and gone after 101.
  game.step(99);
  EXPECT_EQ(army.markers, 1);
  game.step(2);
  EXPECT_EQ(army.position(), goal.position());
  EXPECT_EQ(army.markers, 0);
  EXPECT_EQ(army.linkedtotown, 2);

  // remove_army takes one off the clan's count, so there has to be one to take.
  game.globals.currentarmycount[Clan::kGreen] = 1;
  remove_army(game, army);
  EXPECT_EQ(game.globals.currentarmycount[Clan::kGreen], 0);
  EXPECT_FALSE(goal.spacefree);
}

TEST_F(MapArmy, OnATownLeavesTheTownFreeToBeTapped) {
  const Army& army = make_army(game, town(1).doorstep(), Clan::kGreen, {{5, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_FALSE(army.box().contains(town(1).box().centre()));
  EXPECT_TRUE(army.box().contains(army.position()));
}

TEST_F(MapArmy, ARivalKingStaysWhereItIs) {
  UnitCounts king;
  king[UnitKind::kKing] = 1;
  EXPECT_FALSE(make_army(game, {600, 100}, Clan::kRed, king).march_to(game, {700, 100}));
  EXPECT_TRUE(make_army(game, {600, 100}, Clan::kGreen, king).march_to(game, {700, 100}));
}

/// A red army waits at a defence point outside its town's territory.
struct Outpost : SmallIsland {
  Outpost() {
    guard.defencetarget = post;
    post.spacefree = true;
    // This red army stands far outside the town's land, so it must not pass for a guard; otherwise
    // no case would recall the other.
    make_army(game, {600, -2000}, Clan::kRed);
  }

  // The post has to be declared before the guard, whose position is read from it.
  AiPoint& post = game.room.create<AiPoint>({1000, 100}, 1);
  Army& guard = make_army(game, post.position(), Clan::kRed, {{10, 0, 0, 0, 0, 0, 0, 0}});
};

TEST(DefenceRecall, ComesOnlyForAnUnguardedTownThatThereIsStillTimeToReach) {
  struct Case {
    const char* name;
    std::vector<std::pair<Clan, Point>> armies;
    bool recalled;
  };
  // Town 2 is centred on x 600, so the first two cases set the limit: an intruder 51 px away
  // brings the guard home, one at 50 px is too close. In the fifth, the army inside the territory
  // is 330 px off, but the one at x 360 is only 240 px off and stands outside, and that rules out
  // a recall.
  const Case cases[]{
      {"an intruder", {{Clan::kGreen, {651, 350}}}, true},
      {"at the gate", {{Clan::kGreen, {650, 350}}}, false},
      {"guarded", {{Clan::kBlue, {700, 350}}, {Clan::kRed, {500, 100}}}, false},
      {"grey", {{Clan::kGrey, {700, 350}}}, false},
      {"a nearer one outside", {{Clan::kGreen, {600, 20}}, {Clan::kGreen, {360, 350}}}, false},
      {"a sentinel", {{Clan::kGreen, {600, -2000}}}, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Outpost scene;
    for (const auto& [clan, at] : each.armies) make_army(scene.game, at, clan);
    // Post and town are some 470 px apart, a walk of about 315 frames, so 400 leave time to
    // arrive.
    scene.game.step(400);
    EXPECT_EQ(scene.guard.position() == scene.town(2).doorstep(), each.recalled);
    EXPECT_EQ(scene.guard.madeattackchoice, each.recalled);
    EXPECT_EQ(scene.post.spacefree, !each.recalled);
  }
}

TEST(DefenceRecall, WithoutAWayHomeTheArmyKeepsItsPost) {
  Outpost scene;
  // A wall over the full height between the post and the town. The intruder, 100 px from the town,
  // would otherwise cause a recall.
  scene.block({{790, 0, 810, 700}});
  make_army(scene.game, {700, 350}, Clan::kGreen);
  scene.game.step(5);
  EXPECT_FALSE(scene.guard.madeattackchoice);
  EXPECT_EQ(scene.guard.defencetarget.get(), &scene.post);
  EXPECT_TRUE(scene.post.spacefree);
}

}  // namespace
}  // namespace oozeholm
