/*
 * Checks how a town of the player sends goods to a linked one, from the choice of the load to the
 * collector's return. TwoTowns gives the player both ends of a link; a test sets the status in the
 * sender's slot and the stocks, and stepping the game starts the trip. Goods leave the sender's
 * held stock at departure, count in the partner's predicted stock at once and in its held stock on
 * delivery. The last test covers the arrows that show what a link carries.
 */
#include <gtest/gtest.h>

#include "ground/layers.h"
#include "support/small_island.h"
#include "towns/orders.h"
#include "towns/town/ownership.h"
#include "towns/workers/share_worker.h"

namespace oozeholm {
namespace {

/// The player holds the first two towns.
struct TwoTowns : SmallIsland {
  TwoTowns() { hand_over(game, town(2), Clan::kGreen); }

  Town& sender = town(1);
  Town& partner = town(2);
  ShareSlot& slot = sender.sharing[0];
};

class ShareTrips : public testing::Test, public TwoTowns {};

TEST(ShareChoice, FollowsTheStatusAndBothTownsStocks) {
  struct Case {
    Sharing status;
    Cost own, theirs, sent;
  };
  // A load is 20 at most. It shrinks to the partner's free room, 15 when that holds 185 of 200,
  // but a stock of 19 sends nothing. Nothing goes either to a partner that has just as much, as
  // with 60 food on both sides.
  const Case cases[]{
      {Sharing::kBoth, {100, 100}, {50, 50}, {20, 0}},
      {Sharing::kBoth, {200, 40}, {90, 50}, {0, 0}},
      {Sharing::kBoth, {19, 120}, {10, 90}, {0, 20}},
      {Sharing::kFood, {200, 200}, {185, 0}, {15, 0}},
      {Sharing::kFood, {250, 200}, {200, 0}, {0, 0}},
      {Sharing::kFood, {60, 200}, {60, 0}, {0, 0}},
      {Sharing::kResources, {200, 25}, {0, 10}, {0, 20}},
      {Sharing::kNothing, {200, 200}, {0, 0}, {0, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    TwoTowns scene;
    scene.set_stocks(scene.sender, each.own.food, each.own.resources);
    scene.set_stocks(scene.partner, each.theirs.food, each.theirs.resources);
    scene.slot.status = each.status;
    scene.game.step();
    EXPECT_EQ(scene.sender.townslimefood.held, each.own.food - each.sent.food);
    EXPECT_EQ(scene.partner.townslimefood.held, each.theirs.food);
    EXPECT_EQ(scene.partner.townslimefood.predicted, each.theirs.food + each.sent.food);
    EXPECT_EQ(scene.partner.townslimeresources.predicted,
              each.theirs.resources + each.sent.resources);
  }
}

TEST_F(ShareTrips, PassTheRoutePointKeepOutOfTheWaterAndBringTheCollectorHome) {
  slot.status = Sharing::kFood;
  slot.waypoint = game.room.create<ShareRoutePoint>({300, 600}, 1, 1, 2);
  set_stocks(partner, 90, 0);
  game.step();
  // The handle turns false when the worker is gone, which ends the loop below; 1400 frames are the
  // limit if it never gets home.
  const Handle<ShareWorker> worker = game.room.first<ShareWorker>();
  ASSERT_TRUE(worker);
  EXPECT_EQ(sender.slimeresourcecolletorsfree, 0);

  double lowest = 0;
  for (int frame = 0; frame < 1400 && worker; ++frame, game.step()) {
    ASSERT_FALSE(kPond.strictly_contains(worker->position()));
    // y grows downwards, so the largest y is the lowest point. It has to come within a few pixels
    // of the route point at 600.
    lowest = std::max(lowest, worker->y);
  }
  EXPECT_NEAR(lowest, 596, 2);
  EXPECT_FALSE(worker);
  EXPECT_EQ(partner.townslimefood.held, 110);
  EXPECT_EQ(partner.townslimefood.predicted, 110);
  EXPECT_EQ(sender.slimeresourcecolletorsfree, 1);
}

TEST_F(ShareTrips, LeaveSixtyRunningFramesApart) {
  // With two collectors it is the wait between departures, not a lack of carriers, that holds the
  // second trip back. The first leaves in the first running frame, the second in the 61st.
  add_collector(sender);
  slot.status = Sharing::kFood;
  set_stocks(partner, 0, 0);
  pause();
  game.step(5);
  EXPECT_EQ(count<ShareWorker>(), 0);
  run();
  game.step(60);
  EXPECT_EQ(count<ShareWorker>(), 1);
  game.step();
  EXPECT_EQ(count<ShareWorker>(), 2);
}

TEST_F(ShareTrips, DoNotStartWithoutAWay) {
  // A wall between the two towns. Without a way nothing may be booked: stock, collector and the
  // partner's predicted food stay as they were.
  block({{390, 0, 410, 700}});
  slot.status = Sharing::kBoth;
  set_stocks(partner, 0, 0);
  game.step(5);
  EXPECT_EQ(count<ShareWorker>(), 0);
  EXPECT_EQ(sender.townslimefood.held, 100);
  EXPECT_EQ(sender.slimeresourcecolletorsfree, 1);
  EXPECT_EQ(partner.townslimefood.predicted, 0);
}

TEST_F(ShareTrips, TheArrowPointsAwayFromTheSelectedTownAndShowsWhatItSends) {
  const SharingArrow& arrow = make_sharing_arrow(game, {400, 350}, 2, 1, 0);
  // Town 3 is not the player's, so this arrow stays hidden and cycling towards that town is
  // refused.
  const SharingArrow& to_grey = make_sharing_arrow(game, {800, 350}, 2, 3, 0);
  show_share_targets(game, partner);
  EXPECT_TRUE(arrow.showarrow);
  EXPECT_FALSE(to_grey.showarrow);
  EXPECT_EQ(arrow.image_angle, 180);
  EXPECT_TRUE(game.room.tiles.visible(share_target_depth(1)));
  EXPECT_FALSE(cycle_sharing(game, partner, town(3)));

  for (const Sharing next :
       {Sharing::kBoth, Sharing::kFood, Sharing::kResources, Sharing::kNothing}) {
    cycle_sharing(game, partner, sender);
    EXPECT_EQ(partner.sharing[0].status, next);
    EXPECT_EQ(arrow.arrowimage, next);
    // The two directions of a link have separate statuses, so the other end's slot does not
    // change.
    EXPECT_EQ(slot.status, Sharing::kNothing);
  }
  hide_share_targets(game);
  EXPECT_FALSE(arrow.showarrow);
  EXPECT_FALSE(game.room.tiles.visible(share_target_depth(1)));
}

}  // namespace
}  // namespace oozeholm
