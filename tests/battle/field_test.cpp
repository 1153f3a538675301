// The view of a battlefield, and the props on it.
#include <gmock/gmock.h>

#include "battle/dressing/bug.h"
#include "battle/dressing/grass.h"
#include "battle/layout.h"
#include "support/staged_battle.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

using enum UnitKind;
using testing::Contains;

const UnitCounts kSlimes = army({{kSlime, 3}});
const UnitCounts kLoneKing = army({{kKing, 1}});

TEST(BattleCamera, ADragReachesFurtherLeftTheMoreThereIsToSee) {
  // Each case pairs a battle plan with the smallest x that the view may reach.
  const std::pair<BattlePlan, double> cases[] = {
      {{.player = kLoneKing, .foe = kLoneKing}, 764},
      {{.player = kLoneKing, .foe = kSlimes, .watchtower = 1}, 256},
      {{.player = kSlimes, .foe = kLoneKing, .gatewall = 1}, 120},
  };
  for (const auto& [plan, limit] : cases) {
    StagedBattle battle(plan);
    battle.drag({200, 300}, {1100, 600});
    EXPECT_EQ(battle.room.view(), kBattleStartView) << "the camera is still locked";
    battle.step(90);
    // The widest span is 1488 - 120 = 1368, more than the 900 that the finger travels in one drag,
    // hence two drags each way.
    for (int i = 0; i < 2; ++i) battle.drag({200, 300}, {1100, 600});
    EXPECT_EQ(battle.room.view(), (Point{limit, 0}));
    for (int i = 0; i < 2; ++i) battle.drag({1100, 600}, {200, 300});
    // The limit on the right is the same for every plan; only the left one varies.
    EXPECT_EQ(battle.room.view(), (Point{1488, 580}));
  }
}

TEST(BattleCamera, PansToWhatThePlayerDefendsUntilAPress) {
  const auto pan_end = [](const UnitCounts& defenders, bool pressing) {
    StagedBattle battle({.player = defenders, .foe = kSlimes, .defending = true, .gatewall = 1});
    battle.step(99);
    // The tap comes while the pan is under way, and the 300 steps after it would show any further
    // movement.
    if (pressing) battle.tap(kViewCentre);
    battle.step(300);
    return battle.room.view().x;
  };
  EXPECT_EQ(pan_end(kSlimes, false), 1488 - 720);
  EXPECT_EQ(pan_end(kLoneKing, false), 120);
  // The view stays 110 short of 1488, where it had got to by the tap, instead of going on to 720.
  EXPECT_EQ(pan_end(kSlimes, true), 1488 - 110);
}

TEST(BattleCamera, DrawsKingsButTheGreyOneWithinAWiderMargin) {
  StagedBattle battle({.player = kLoneKing, .foe = kLoneKing, .enemy = Clan::kGrey});
  battle.step(100);
  const auto shown_at = [&](Clan clan, Point offset) {
    Unit& king = *battle.room.all<Unit>(clan).first();
    king.move_to(battle.room.in_view(offset));
    // Visibility is read only after a step, so that the camera has taken the king's new place into
    // account.
    battle.step();
    return king.visible;
  };
  // Each pair of checks brackets a margin by one unit: 100 for the green king, 70 for the grey
  // one.
  EXPECT_TRUE(shown_at(Clan::kGreen, {-100, 300}));
  EXPECT_FALSE(shown_at(Clan::kGreen, {-101, 300}));
  EXPECT_TRUE(shown_at(Clan::kGrey, {-70, 300}));
  EXPECT_FALSE(shown_at(Clan::kGrey, {-71, 300}));
}

TEST(BattleCamera, HidesStructuresOnlyOnceNothingOfThemIsInView) {
  StagedBattle battle({.player = kSlimes, .foe = kSlimes, .watchtower = 1, .gatewall = 1});
  battle.step(100);
  const auto shown = [&](std::string_view type) { return battle.named(type).front()->visible; };
  // The same three structures are checked from two views, so a structure that stayed hidden or
  // stayed visible throughout would fail one of the loops.
  for (const char* type : {"obj_redwatchtower2", "obj_redgatewallarcher", "obj_wallD"}) {
    EXPECT_FALSE(shown(type)) << type;
  }
  // The lower wall's origin lies beyond the range from here, but its top can be seen.
  battle.room.set_view({256, 70});
  battle.step();
  for (const char* type : {"obj_redwatchtower2", "obj_redgatewallarcher", "obj_wallD"}) {
    EXPECT_TRUE(shown(type)) << type;
  }
}

TEST(Dressing, TheBugWandersInViewUntilItIsPokedOrTheFightStarts) {
  for (const bool poked : {true, false}) {
    StagedBattle battle({.player = kSlimes, .foe = kSlimes});
    const Handle<Bug> bug = battle.room.first<Bug>();
    const Point start = bug->position();
    // The bug is watched for 60 * 50 = 3000 steps, but its place is sampled only after every 50.
    for (int i = 0; i < 60; ++i) {
      battle.step(50);
      ASSERT_TRUE(battle.room.view_box().contains(bug->position()));
    }
    EXPECT_NE(bug->position(), start);
    if (poked) {
      battle.tap(*bug);
      EXPECT_THAT(battle.sounds(), Contains("sound_bugcrawling"));
    } else {
      battle.begin();
    }
    // The handle turns false once the bug is gone, which must happen within 150 steps whichever
    // way it was disturbed.
    EXPECT_TRUE(battle.step_until([&] { return !bug; }, 150));
  }
}

TEST(Dressing, GrassIsFlattenedForGoodByAFingerOrASlime) {
  StagedBattle battle({.player = kSlimes, .foe = kSlimes});
  battle.step(100);
  const Grass& tapped = battle.room.create<Grass>(battle.room.in_view(kViewCentre));
  // This tuft lies right under a slime, so the single step below is enough to flatten it.
  Grass& trodden = battle.room.create<Grass>(battle.room.first<Unit>()->position());
  battle.step();
  // Away from the slime, the tuft can show frame 1 later only if it stays flat by itself.
  trodden.move_to({});
  // The tuft in the centre must still be upright here, or the tap would prove nothing.
  EXPECT_EQ(tapped.frame(), 0);
  battle.tap(tapped);
  EXPECT_EQ(tapped.frame(), 1);
  EXPECT_EQ(trodden.frame(), 1);
  EXPECT_THAT(battle.sounds(), Contains("sound_grassflat"));
}

}  // namespace
}  // namespace oozeholm
