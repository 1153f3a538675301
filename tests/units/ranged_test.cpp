/*
 * Checks when slingers, archers, spear slimes and kings let go of their projectiles, and what they
 * do besides shooting. The tests place a fighter and a dummy at a chosen distance, record the
 * steps in which projectiles appear, and compare them with exact lists. Moving the dummy by a
 * single pixel or less shows where one behaviour gives way to another. The king's tests add its
 * slam, its attack spots and the record of its fall.
 */
#include <gtest/gtest.h>

#include "support/arena.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kGrey, Clan::kRed, Clan::kBlue;
using enum UnitKind;
constexpr Point kMiddle = Arena::kMiddle;

/// The steps, counted from 1, in which a projectile was made.
std::vector<int> releases(Arena& arena, int steps) {
  std::vector<int> found;
  for (int step = 1; step <= steps; ++step) {
    arena.game.step();
    for (const Projectile& each : arena.game.room.all<Projectile>()) {
      if (arena.game.room.created_this_frame(each)) found.push_back(step);
    }
  }
  return found;
}

TEST(Shooter, WalksIntoRangeAndShootsOnceAPass) {
  const struct {
    UnitKind kind;
    double range;
    std::vector<int> releases;
    const char* sound;
  } cases[] = {{kSlinger, 500, {54, 114}, "sound_slingerrelease"},
               {kArcher, 700, {38, 82, 126}, "sound_arrowrelease"},
               {kSpear, 350, {48, 104}, "sound_spearrelease"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(kUnitStems[each.kind]);
    Arena arena;
    // Starts 20 beyond the range, so the unit has to walk first and must stop exactly at its
    // range, as checked below.
    const Combatant& enemy = arena.dummy(kRed, kMiddle + Point{each.range + 20, 0});
    const Unit& unit = arena.fighter(kGreen, each.kind, kMiddle);
    // The archer's third arrow leaves in step 126, hence one step more for it.
    EXPECT_EQ(releases(arena, 125 + (each.kind == kArcher)), each.releases);
    EXPECT_EQ(enemy.x - unit.x, each.range);
    EXPECT_LT(enemy.hp, Arena::kDummyHp);
    EXPECT_EQ(arena.game.sounds().at(0), each.sound);
  }
}

TEST(Shooter, AShotUpOrDownLeavesFromTheHandThatTheMirroringGives) {
  for (const auto& [home, dy, dx] :
       {std::tuple{kGreen, -300.0, 15}, {kGreen, 300, -15}, {kRed, -300, -15}, {kRed, 300, 15}}) {
    Arena arena(home);
    arena.dummy(kRed, kMiddle + Point{0, dy});
    arena.fighter(kGreen, kArcher, kMiddle);
    arena.game.step(38);
    const Projectile& arrow = *arena.game.room.first<Projectile>();
    // The arrow has already flown one step when it is seen. Taking one step's travel off its x
    // gives the x of the hand, 15 to one side, and the side swaps with the shot's direction and
    // with the home clan.
    EXPECT_NEAR(arrow.x - heading(arrow.direction()).x * arrow.speed, kMiddle.x + dx, 1e-6);
  }
}

TEST(SpearSlime, ClosesInOnceItsTwoSpearsAreSpent) {
  Arena arena;
  const Combatant& enemy = arena.dummy(kRed, kMiddle + Point{300, 0});
  Unit& unit = arena.fighter(kGreen, kSpear, kMiddle);
  arena.game.step(125);
  // The count trails the throws: it still reads 1 here, no further spear appears, and yet it ends
  // at 0.
  EXPECT_EQ(Arena::field(unit, "ammo"), 1);
  EXPECT_TRUE(releases(arena, 200).empty());
  EXPECT_EQ(Arena::field(unit, "ammo"), 0);
  // With its spears spent it walks from 300 up to 60, the reach of its melee blow.
  EXPECT_EQ(enemy.x - unit.x, 60);
}

TEST(SpearSlime, ThrowsNeitherUpCloseNorFromTheFrontDuringTheOpening) {
  // A gap of 128 is still wide enough for a throw, and half a pixel less is not.
  for (const auto& [gap, throws] : {std::pair{128.0, true}, {127.5, false}}) {
    Arena arena;
    arena.dummy(kRed, kMiddle + Point{gap, 0});
    arena.fighter(kGreen, kSpear, kMiddle);
    EXPECT_EQ(!releases(arena, 60).empty(), throws) << gap;
  }
  // The enemy is 300 away, well within the spear's range of 350, so it is the opening that holds
  // the throw back for 119 steps and not the distance.
  Arena arena;
  arena.dummy(kRed, kHomeSpawn + Point{0, 300});
  arena.muster(kGreen, kSpear, kHomeSpawn).arm(Unit::kEnemyChoice, 1);
  arena.begin();
  EXPECT_TRUE(releases(arena, 119).empty());
  EXPECT_FALSE(releases(arena, 60).empty());
}

TEST(King, ThrowsBurstsOfFourAndIgnoresStuns) {
  Arena arena;
  arena.dummy(kGreen, kMiddle - Point{700, 0});
  arena.fighter(kBlue, kKing, kMiddle).stun = true;
  // The four throws are 22 steps apart, followed by a pause of 73 before the next burst. The first
  // comes at step 33, well inside the 60 frames that a stun holds other units.
  EXPECT_EQ(releases(arena, 200), (std::vector{33, 55, 77, 99, 172, 194}));
}

TEST(King, ASlamRollsTwiceAndStartsTheBurstAnew) {
  Arena arena;
  Combatant& enemy = arena.dummy(kRed, kMiddle + Point{191, 0});
  arena.fighter(kGreen, kKing, kMiddle);
  // By now two boulders of the burst are out, at 33 and 55, and the third is not due until 77.
  arena.game.step(70);
  // At 191 the king throws and at 190 it slams, so one pixel makes the change.
  enemy.x -= 1;
  enemy.hp = 0;
  // Reading the sounds empties the list, which leaves the slam's alone for the check below.
  arena.game.sounds();
  arena.game.step(48);
  EXPECT_EQ(enemy.hp, -5);
  EXPECT_EQ(arena.game.sounds(), std::vector<std::string>(2, "sound_kingattack2"));
  enemy.x += 1;
  // All four throws come again at the times of a fresh burst, not the two that were left of the
  // old one.
  EXPECT_EQ(releases(arena, 120), (std::vector{33, 55, 77, 99}));
}

TEST(King, HasAttackSpotsOnlyWhileItEngages) {
  const struct {
    Clan clan;
    bool held_back;
    double reach;
  } cases[] = {{kRed, false, 765}, {kRed, true, 1154}, {kGrey, false, 705}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reach);
    Arena arena(each.clan);
    Combatant& enemy = arena.dummy(kGreen, kMiddle + Point{each.reach, 0});
    Unit& king = arena.fighter(each.clan, kKing, kMiddle);
    if (each.held_back) king.hold_back();
    // A live query: its count is taken anew at each call, so it follows the attack spots as they
    // come and go. Three members are the king and two spots.
    const auto members = arena.game.room.all<Combatant>(each.clan);
    arena.game.step(3);
    ASSERT_EQ(members.count(), 3);
    EXPECT_EQ(king.x, kMiddle.x + (each.held_back ? 0 : 5));

    const double full = king.hp;
    // Harm done to the clan's member nearest to a point beside the king comes off the king's own
    // hp in the next step.
    members.nearest(king.position() + Point{40, 0})->hp -= 3;
    arena.game.step();
    EXPECT_EQ(king.hp, full - 3);

    // Takes the enemy just out of reach. A king that is held back has not moved, so half a pixel
    // is enough.
    enemy.x += each.held_back ? 0.5 : 10;
    arena.game.step();
    EXPECT_EQ(members.count(), 1);

    arena.game.room.destroy(enemy);
    arena.game.step(500);
    EXPECT_EQ(members.count(), 3) << "it stands with its spots, and never marches out";
  }
}

TEST(King, TheGreyOneNeverAttacks) {
  Arena arena;
  const Combatant& near = arena.dummy(kGreen, kMiddle + Point{100, 0});
  EXPECT_EQ(arena.fighter(kGrey, kKing, kMiddle).hp, 20);
  EXPECT_TRUE(releases(arena, 100).empty());
  EXPECT_EQ(near.hp, Arena::kDummyHp);
}

// Green's fall loses the island and any other clan's wins it. The clan's changeall flag is set in
// each case but grey's.
TEST(King, ItsFallIsRecordedForTheIsland) {
  for (const Clan clan : kClans) {
    Arena arena;
    arena.fighter(clan, kKing, kMiddle).hp = 0;
    arena.game.step(5);
    const Globals& globals = arena.game.globals;
    EXPECT_EQ(globals.losepoint, clan == kGreen);
    EXPECT_EQ(globals.winpoint, clan != kGreen);
    EXPECT_EQ(globals.changeall[clan], clan != kGrey);
    EXPECT_FALSE(on_field(arena.game, clan));
  }
}

}  // namespace
}  // namespace oozeholm
