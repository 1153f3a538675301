/*
 * Checks the rules that units share whatever their kind: walking in, facing the enemy, dying,
 * dropping coins, being stunned and marching out. Many tests loop over the kinds or clans with a
 * fresh arena for each, so that no state carries over. Some stop between preparing and beginning a
 * battle, because units behave differently in the two phases. Deaths are brought about by setting
 * hp to zero or below and stepping the game. The last test plays a mixed battle and gathers the
 * sprites it shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "battlefield/markers.h"
#include "support/arena.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kGrey, Clan::kRed, Clan::kBlue, Clan::kYellow;
using enum UnitKind;
constexpr Point kMiddle = Arena::kMiddle;

TEST(Unit, EveryKindWalksInAndStopsEvenWhenTheBattleBeginsAtOnce) {
  for (const UnitKind kind : kUnitKinds) {
    SCOPED_TRACE(kUnitStems[kind]);
    Arena arena;
    arena.prepare();
    const Unit& defender = arena.muster(kGreen, kind, {1000, 640});
    const Unit& attacker = arena.muster(kRed, kind, {2800, 640});
    arena.game.step(89);
    // The defender has stopped after 70, while the attacker is still on its way: 89 steps of 5
    // make 445, and 2800 - 445 = 2355.
    EXPECT_EQ(defender.position(), (Point{1070, 640}));
    EXPECT_EQ(attacker.position(), (Point{2355, 640}));

    arena.begin();
    arena.game.step(10);
    // Ten more steps of 5 take it from 2355 to 2305. Any leftover speed added to the walk would
    // carry it further.
    EXPECT_EQ(attacker.x, 2305) << "ten steps, and no sliding on top of them";
  }
}

TEST(Unit, SpritesAndCorpsesFaceTheEnemyOnBothSides) {
  // Some pictures are drawn for one side and mirrored for the other, so name and xscale must be
  // read together. Green's medium uses the left-facing sprite with -1, while its slime has a
  // right-facing one of its own.
  const struct {
    Clan clan;
    UnitKind kind;
    const char* sprite;
    double xscale;
    const char* corpse;
    double corpse_xscale;
    double lift;
  } cases[] = {
      {kGreen, kSlime, "spr_slimeSR", 1, "obj_slimedeathL", -1, 22},
      {kRed, kSlime, "spr_redslimeSL", 1, "obj_redslimedeathL", 1, 22},
      {kGreen, kMedium, "spr_mediumslimeSL", -1, "obj_mediumslimedeathL", -1, 22},
      {kBlue, kArcher, "spr_bluearcherslimeSL", 1, "obj_bluearcherslimedeathL", 1, 22},
      {kGreen, kBig, "spr_bigslimeSR", 1, "obj_bigslimedeathL", -1, 37},
      {kGreen, kKing, "spr_kingslimeSR", 1, "obj_kingslimedeathR", 1, 38},
      {kGrey, kKing, "spr_greykingslimeSR", -1, "obj_greykingslimedeathR", -1, 38},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.sprite);
    Arena arena;
    arena.prepare();
    Unit& unit = arena.muster(each.clan, each.kind, kMiddle);
    arena.game.step(90);
    EXPECT_EQ(Arena::sprite_of(unit), each.sprite);
    EXPECT_EQ(unit.image_xscale, each.xscale);

    // Saved now because the unit is removed once it dies. The corpse appears above this place by
    // the lift, 22 for the small kinds.
    const Point place = unit.position();
    unit.hp = 0;
    arena.begin();
    arena.game.step(100);
    ASSERT_EQ(arena.count(each.corpse), 1);
    const Instance& corpse = *arena.list(each.corpse)[0];
    EXPECT_EQ(corpse.position(), (place - Point{0, each.lift}));
    EXPECT_EQ(corpse.image_xscale, each.corpse_xscale);
    EXPECT_EQ(corpse.frame(), 26);
  }
}

TEST(Unit, OnlyKingsDieBeforeTheBattleBegins) {
  for (const UnitKind kind : kUnitKinds) {
    Arena arena;
    arena.prepare();
    arena.muster(kRed, kind, kMiddle).hp = 0;
    arena.game.step(5);
    // The battle is prepared but never begun, so a unit without hp stays on the field unless it is
    // a king.
    EXPECT_EQ(on_field(arena.game, kRed), kind != kKing) << kUnitStems[kind];
  }
}

TEST(Unit, ADeathIsCountedOnceThoughAPauseDelaysTheRemoval) {
  for (const UnitKind kind : kUnitKinds) {
    SCOPED_TRACE(kUnitStems[kind]);
    Arena arena;
    arena.game.globals.currentlevel = 4;
    Unit& unit = arena.fighter(kRed, kind, kMiddle);
    unit.hp = -3;
    arena.game.step();
    // Steps the dead unit once more while it is still in the room. A second count would leave -1
    // in the clan's tally and 2 in the kills.
    unit.step(arena.game);  // Woken after the frame's timers.
    arena.game.step();
    EXPECT_FALSE(on_field(arena.game, kRed));
    EXPECT_EQ(arena.game.globals.battle_counts[kRed][kind], 0);
    EXPECT_EQ(arena.game.globals.totalenemieskilled, 1);
  }
}

TEST(Unit, EnemiesDropCoinsAndThePlayersLossesFeedTheRivalOnTheField) {
  for (const Clan clan : {kGreen, kYellow}) {
    Arena arena;
    // Puts blue on the field as the rival that can gain from green's losses. Red and yellow are
    // absent and must get nothing.
    arena.dummy(kBlue, {});
    for (int death = 0; death < 1000; ++death) {
      arena.fighter(clan, kSlinger, kMiddle).hp = 0;
      arena.game.step();
    }
    const PerClan<int>& coins = arena.game.globals.coins;
    // A fifth of a rival's 1000 deaths leaves a coin lying on the field. Green's leave none, but a
    // tenth of them pays blue directly.
    EXPECT_NEAR(arena.count("obj_slimecoin"), clan == kGreen ? 0 : 200, 40);
    EXPECT_NEAR(coins[kBlue], clan == kGreen ? 100 : 0, 30);
    EXPECT_EQ(coins[kGreen] + coins[kRed] + coins[kYellow], 0);
  }
}

TEST(Unit, AStunLastsSixtyFramesAndIsNotLengthened) {
  Arena arena;
  arena.dummy(kRed, kMiddle + Point{900, 0});
  Unit& unit = arena.fighter(kGreen, kHeavy, kMiddle);
  for (int frame = 0; frame < 60; ++frame) {
    // Set anew in each frame. If that prolonged the stun, the unit would still stand in step 61,
    // but it takes its first step of 5 there.
    unit.stun = true;
    arena.game.step();
  }
  EXPECT_EQ(unit.position(), kMiddle);
  EXPECT_GT(arena.count("obj_starparticle"), 0);
  arena.game.step();
  EXPECT_EQ(unit.x, kMiddle.x + 5);
}

TEST(Unit, SurvivorsMarchOutOnTheirOwnSideAndKeepTheirCount) {
  for (const Clan clan : {kGreen, kRed}) {
    Arena arena;
    for (int row = 0; row < 20; ++row) {
      // The remainder of 7 leaves out the eighth kind. A king among them would stand its ground,
      // and the field would never empty.
      arena.fighter(clan, kUnitKinds[row % 7], {1600, 260.0 + 36 * row});
    }
    Handle last(arena.fighter(clan, kSlime, kMiddle + Point{70, 0}));
    arena.game.step(100);
    // It starts 70 to the right of the middle, so green has to cross the middle on its way out,
    // while red moves further from it.
    EXPECT_EQ(last->x < kMiddle.x, clan == kGreen);
    EXPECT_FALSE(has_marched_out(arena.game, clan));

    EXPECT_TRUE(arena.game.step_until([&] { return !on_field(arena.game, clan); }, 800));
    EXPECT_TRUE(has_marched_out(arena.game, clan));
    // A clan that never had a unit here does not count as marched out, so an empty field alone is
    // not enough.
    EXPECT_FALSE(has_marched_out(arena.game, kBlue));
    // Leaving is not dying: all 21 units, the rows and the last one, are still counted.
    EXPECT_EQ(head_count(arena.game.globals.battle_counts[clan]), 21);
  }
}

TEST(Unit, EverythingThatAFightShowsHasItsPictureAndItsName) {
  Arena arena;
  arena.game.room.set_view(kMiddle - Point{600, 350});
  arena.prepare();
  for (const auto& [clan, spawn] : {std::pair{kGreen, kHomeSpawn}, {kYellow, kAwaySpawn}}) {
    const double forward = clan == kGreen ? 1 : -1;
    for (int row = 0; row < 16; ++row) {
      const UnitKind kind = kUnitKinds[row % 8];
      // Offsets by kind, towards the enemy if positive. The factor above turns them round for the
      // clan on the other side.
      constexpr PerUnitKind<double> kAhead{{0, 0, 0, -64, -64, -64, 32, -320}};
      arena.muster(clan, kind, spawn + Point{kAhead[kind] * forward, 32.0 * (row - 8)});
    }
  }
  arena.game.step(90);
  for (Unit& unit : arena.game.room.all<Unit>()) unit.play_first_strike_card();
  arena.game.step();
  arena.begin();

  std::set<std::string> seen;
  for (int look = 0; look < 60; ++look) {
    arena.game.step(9);
    const std::size_t known = seen.size();
    for (const std::string& sprite : arena.game.sprites()) seen.insert(sprite);
    // The scene is checked again just when a look, one in every nine frames, has found a sprite
    // not seen before, which spares repeated checks of the same pictures.
    if (seen.size() > known) arena.game.check_scene();
  }
  for (const char* sprite :
       {"spr_smoke1", "spr_smoke1M", "spr_hitbadges", "spr_archerslimeattackL",
        "spr_slimeslingerattackR", "spr_spearslimerangeattackR", "spr_yellowkingslimeattack",
        "spr_kingslimeattackexplode", "spr_slimeslingerattackdeath"}) {
    EXPECT_TRUE(seen.contains(sprite)) << sprite;
  }
}

}  // namespace
}  // namespace oozeholm
