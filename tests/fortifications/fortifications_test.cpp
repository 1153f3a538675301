/*
 * Stages small battles around watchtowers and the gatewall and checks what is built, what a fall
 * leaves behind, and when archers shoot. The knock-down helpers only set a structure's hp; the
 * fall itself takes place in the game steps that follow, so a test knocks down, steps, and then
 * counts objects or reads globals. The fortification globals are both the input to building and,
 * after a fall, part of the result.
 */
#include "fortifications/fortifications.h"

#include <gtest/gtest.h>

#include "battle/layout.h"
#include "battlefield/attack_spot.h"
#include "fortifications/fort_archer.h"
#include "fortifications/gatewall.h"
#include "fortifications/watchtower.h"
#include "support/arena.h"
#include "support/staged_battle.h"

namespace oozeholm {
namespace {

using enum Clan;

// Needs at least one tower in the room; the one nearest to the point falls once the game steps.
void knock_down_tower(Arena& arena, Point at) {
  arena.game.room.all<Watchtower>().nearest(at)->hp = 0;
}

void knock_down_gate(Arena& arena) { arena.game.room.first<Gatewall>()->hp = -6; }

/// The headings of a collapse's blocks: the top row and then the bottom row, from the right.
std::string rubble_at(Arena& arena, Point tower) {
  std::string rows;
  for (const double row : {-16, 16}) {
    for (const double column : {32, 0, -32, -64}) {
      const SteeringBlock* block =
          arena.game.room.all<SteeringBlock>().at(tower + Point{column, row});
      // A spot with no block gives a dash, so a tower that still stands reads as "---- ----".
      rows += block ? kFacingLetters[block->heading()] : '-';
    }
    if (row < 0) rows += ' ';
  }
  return rows;
}

TEST(Fortifications, TheGlobalsSayWhatIsBuiltForTheHomeClan) {
  const struct {
    int watchtower, gatewall;
    int tower1, tower2, gates, archers;
  } cases[] = {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 3}, {2, 1, 1, 1, 1, 12}, {3, 2, 0, 0, 0, 0}};
  // Level 1 raises the second tower alone with its 3 archers. Level 2 adds the first, and two
  // towers with a gate hold 12, so 6 belong to the gate. The values 3 and 2 build nothing.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.watchtower);
    Arena arena(kBlue);
    arena.fortify(each.watchtower, each.gatewall);
    EXPECT_EQ(arena.count("obj_bluewatchtower1"), each.tower1);
    EXPECT_EQ(arena.count("obj_bluewatchtower2"), each.tower2);
    EXPECT_EQ(arena.count("obj_bluewatchtower2attackspot"), 4 * each.tower2);
    EXPECT_EQ(arena.count("obj_bluegatewall"), each.gates);
    EXPECT_EQ(arena.game.room.all<FortArcher>().count(), each.archers);
    EXPECT_EQ(fortified(arena.game), each.archers > 0);
  }
}

TEST(Fortifications, OnlyGreyStructuresOfTheTutorialAreWeak) {
  const struct {
    Clan home;
    int level;
    double tower, gate;
  } cases[] = {{kGrey, 1, 50, 80}, {kGrey, 2, 100, 200}, {kGreen, 1, 100, 200}};
  // The weaker 50 and 80 take both the grey clan and level 1; changing either one gives 100 and
  // 200.
  for (const auto& each : cases) {
    Arena arena(each.home);
    // The level is set before building because hp is read back with no step in between.
    arena.game.globals.currentlevel = each.level;
    arena.fortify(1, 1);
    EXPECT_EQ(arena.game.room.first<Watchtower>()->hp, each.tower);
    EXPECT_EQ(arena.game.room.first<Gatewall>()->hp, each.gate);
  }
}

TEST(Fortifications, AFallLowersItsGlobalOnceAndCountsAsKillsOnLevelFour) {
  const struct {
    Clan home;
    int level, before, after;
  } cases[] = {
      {kRed, 4, 500, 509}, {kGrey, 4, 996, 1000}, {kYellow, 4, 500, 500}, {kRed, 5, 500, 500}};
  // Red gains 9 kills on level 4, as many as the 3 archers of a tower and the 6 of the gate. Grey
  // would pass 1000 from 996 and stops there; yellow gains none, and neither does red on level 5.
  for (const auto& each : cases) {
    Arena arena(each.home);
    arena.game.globals.currentlevel = each.level;
    arena.game.globals.totalenemieskilled = each.before;
    arena.fortify(2, 1);
    knock_down_tower(arena, kTower2Spawn);
    knock_down_gate(arena);
    // Three steps, not one, show that a fallen structure lowers its global a single time:
    // watchtower goes from 2 to 1 and stays.
    arena.game.step(3);
    EXPECT_EQ(arena.game.globals.totalenemieskilled, each.after);
    EXPECT_EQ(arena.game.globals.watchtower, 1);
    EXPECT_EQ(arena.game.globals.gatewall, 0);
    EXPECT_EQ(arena.game.room.all<FortArcher>().count(), 3);
    EXPECT_EQ(arena.game.room.all<AttackSpot>().count(), 4);
  }
}

TEST(Gatewall, TheSpotRowWaitsForTheFightAndForAnAttackerOrDamage) {
  const struct {
    const char* what;
    UnitKind attacker;
    double gap, hp;
    bool begun, row;
  } cases[] = {
      {"before Begin", UnitKind::kSlime, 10, 150, false, false},
      {"just too far", UnitKind::kSlime, 70, 200, true, false},
      {"near", UnitKind::kSlime, 69.9, 200, true, true},
      {"damaged", UnitKind::kSpear, 900, 199, true, true},
      {"grey at the tutorial's strength", UnitKind::kHeavy, 900, 80, true, false},
      {"nobody who storms it", UnitKind::kBig, 900, 200, true, true},
  };
  // An ordinary slime must come closer than 70: 69.9 counts and 70 does not. With the attacker 900
  // away damage is enough, so 199 brings the row, while a grey gate at 80 counts as whole. A big
  // slime brings it from 900 away at full strength.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Arena arena(kGrey);
    arena.fortify(0, 1);
    arena.muster(kGrey, UnitKind::kSlime, {2000, 200});
    arena.muster(kGreen, each.attacker, kGatewallSpawn + Point{each.gap, 0});
    arena.game.room.first<Gatewall>()->hp = each.hp;
    if (!each.begun) arena.prepare();
    // The row gets three steps to appear, while its absence is checked after one.
    arena.game.step(each.row ? 3 : 1);
    EXPECT_EQ(arena.count("obj_greyattackspot"), each.row ? 79 : 0);
  }
}

TEST(Gatewall, ItsFallOpensABreachAndLeavesRuins) {
  Arena arena(kGreen);
  arena.game.room.set_view({200, 320});
  arena.fortify(0, 1);
  arena.muster(kRed, UnitKind::kSlime, {2688, 640});
  arena.game.check_scene();
  knock_down_gate(arena);
  arena.game.step();
  EXPECT_EQ(arena.count("obj_gatewallblockR"), 0);
  EXPECT_EQ(arena.count("obj_gatewallblockU"), 10);
  EXPECT_EQ(arena.count("obj_gatewallblockD"), 9);
  EXPECT_EQ(arena.count("obj_gatewallblockL"), 18);
  EXPECT_EQ(arena.count("obj_gatewallarcherdeathR"), 6);
  EXPECT_EQ(arena.count("obj_gatewallparredslimeblock"), 12);
  EXPECT_EQ(arena.game.room.all<GateBlock>().count(), 12);

  arena.game.step(10);
  EXPECT_EQ(arena.count("obj_smokeeffectGW"), 115);
  EXPECT_EQ(arena.game.sounds(),
            (std::vector<std::string>{"sound_gatewallcrash", "sound_wallgatedoorcrash"}));
  arena.game.check_scene();

  // Clearing the attacker's battle counts must remove the gate blocks within 40 steps; all 12
  // stood while red still had units.
  arena.game.globals.battle_counts[kRed] = {};
  arena.game.step(40);
  EXPECT_FALSE(arena.game.room.exists<GateBlock>());
  EXPECT_EQ(arena.count("obj_smokeeffectGW"), 0);
}

TEST(Gatewall, AttackersStayOutUntilTheyHaveBrokenItAndThenTakeTheTown) {
  for (const UnitKind kind : {UnitKind::kSlime, UnitKind::kHeavy, UnitKind::kBig}) {
    SCOPED_TRACE(kUnitStems[kind]);
    StagedBattle battle({.player = army({{kind, kind == UnitKind::kBig ? 11 : 80}}),
                         .foe = army({{UnitKind::kSlime, 10}}),
                         .watchtower = 2,
                         .gatewall = 1});
    battle.begin();
    const auto inside = [](const Unit& unit) { return unit.x < kGatewallSpawn.x - 48; };
    // Stops at whichever comes first, the gate's fall or a green unit more than 48 to the left of
    // the gate, so a gatewall still at 1 afterwards means that somebody got in early.
    ASSERT_TRUE(battle.step_until(
        [&] {
          return battle.globals.gatewall == 0 || battle.room.all<Unit>(kGreen).where(inside).any();
        },
        3000));
    EXPECT_EQ(battle.globals.gatewall, 0);
    ASSERT_TRUE(battle.fight_to_verdict());
    EXPECT_TRUE(battle.won());
  }
}

TEST(Collapse, RubbleDependsOnWhatStillStands) {
  constexpr Point kLower = kTower1Spawn;
  constexpr Point kUpper = kTower2Spawn;
  constexpr Point kGate = kGatewallSpawn;
  const struct {
    std::vector<Point> falls;
    const char* upper;
    const char* lower;
  } cases[] = {
      {{kLower}, "---- ----", "UUUU RRLL"},
      {{kUpper}, "RRLL DDDD", "---- ----"},
      {{kLower, kUpper}, "UUUU DDDD", "UUUU UUUU"},
      {{kUpper, kLower}, "DDDD DDDD", "UUUU DDDD"},
      {{kGate, kUpper, kLower}, "DDDD DDDD", "UUUU UUUU"},
      {{kUpper, kGate, kLower}, "--LL DDDD", "UUUU UUUU"},
  };
  // Both the order of the falls and later falls matter. The lower tower alone leaves RRLL in its
  // bottom row, and the upper tower's fall after it turns that to UUUU; with the upper one down
  // first it is DDDD.
  for (const auto& each : cases) {
    Arena arena(kRed);
    arena.fortify(2, 1);
    for (const Point fall : each.falls) {
      fall == kGate ? knock_down_gate(arena) : knock_down_tower(arena, fall);
      // Each fall is played out before the next, since a collapse depends on what has fallen
      // already.
      arena.game.step(2);
    }
    EXPECT_EQ(rubble_at(arena, kUpper), each.upper);
    EXPECT_EQ(rubble_at(arena, kLower), each.lower);
  }
}

TEST(Collapse, EndsInRubbleWithThreeCorpsesAndNoMoreDust) {
  Arena arena(kYellow);
  arena.fortify(1, 0);
  arena.game.check_scene();
  knock_down_tower(arena, kTower2Spawn);
  arena.game.step();
  EXPECT_EQ(arena.count("obj_smokeeffectGW"), 69);
  EXPECT_EQ(arena.count("obj_yellowwatchtowerarcherdeath"), 3);
  arena.game.step(20);
  arena.game.check_scene();
  arena.game.step(80);
  EXPECT_EQ(arena.count("obj_smokeeffectGW"), 0);
  EXPECT_EQ(arena.count("obj_yellowwatchtowerarcherdeath"), 0);
  EXPECT_EQ(arena.count("obj_yellowarcherslimedeathL"), 3);
  EXPECT_EQ(arena.list("obj_watchtowerdeathD").at(0)->frame(), 20);
  EXPECT_EQ(arena.game.sounds(),
            (std::vector<std::string>{"sound_watchtowercrash1", "sound_watchtowercrash2"}));
}

TEST(FortArcher, ShootsWithinItsRangeAndHoldsItsPoseJustBeyond) {
  const struct {
    int towers, gatewall;
    double range;
  } posts[] = {{1, 0, 1054}, {0, 1, 799}};
  for (const auto& post : posts) {
    Arena arena(kRed);
    arena.fortify(post.towers, post.gatewall);
    const FortArcher& archer = *arena.game.room.first<FortArcher>();
    Combatant& target = arena.dummy(kGreen, {});
    // The archer keeps its state between calls, so their order matters: half a unit beyond its
    // range does not start a shot, but after shooting at the range itself it holds the pose there,
    // until a full unit beyond ends it.
    const auto shoots_at = [&](double beyond) {
      target.move_to(archer.position() + Point{post.range + beyond, 0});
      arena.game.step();
      return archer.sprite->name.ends_with("AL");
    };
    EXPECT_FALSE(shoots_at(0.5));
    EXPECT_TRUE(shoots_at(0));
    EXPECT_TRUE(shoots_at(0.5));
    EXPECT_FALSE(shoots_at(1));
  }
}

TEST(FortArcher, ReleasesOneArrowInEachPassOfItsAnimationEvenBeforeBegin) {
  Arena arena(kRed);
  arena.fortify(1, 0);
  arena.prepare();
  arena.dummy(kGreen, {1520, 448});
  // The tower's 3 archers release together on the 38th step; as many steps again as the sprite has
  // frames give one more arrow from each.
  arena.game.step(37);
  EXPECT_EQ(arena.count("obj_redarcherslimeattackR"), 0);
  arena.game.step();
  ASSERT_EQ(arena.count("obj_redarcherslimeattackR"), 3);
  EXPECT_LT(arena.list("obj_redarcherslimeattackR")[0]->y, kTower2Spawn.y - 120);
  arena.game.step(arena.game.room.first<FortArcher>()->sprite->frames);
  EXPECT_EQ(arena.count("obj_redarcherslimeattackR"), 6);
}

}  // namespace
}  // namespace oozeholm
