/*
 * Plays small melee fights in a test arena and compares hp, stuns, sprites, sounds and marks with
 * exact frame counts. A test places units and dummies, often arms a timer to 1 so that a choice
 * falls in the next step, then steps the game and reads the state. Random outcomes are counted
 * over thousands of rolls or thirty seeds and compared with a tolerance. The first-strike tests
 * follow the run from its aim through the charge to the clash, and also cover a target that
 * disappears on the way.
 */
#include <gtest/gtest.h>

#include "support/arena.h"
#include "units/hit_roll.h"
#include "units/melee/melee_unit.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kRed, Clan::kBlue;
using enum UnitKind;
constexpr Point kMiddle = Arena::kMiddle;

// Throws std::bad_cast if the unit is not a MeleeUnit, so a wrong kind fails the test at once. A
// spear slime passes too, as the tests below rely on.
MeleeUnit& melee(Unit& unit) { return dynamic_cast<MeleeUnit&>(unit); }

TEST(Melee, EachKindLandsOneBlowASwingOnItsOwnFrame) {
  const struct {
    UnitKind kind;
    double hp;
    double reach;
    // The number of steps that pass without harm; the blow lands in the step after them. A slime's
    // enemy is whole after 18 steps and has lost 1 after the 19th.
    int hit_frame;
    double damage;
  } cases[] = {{kSlime, 5, 60, 18, 1},
               {kMedium, 7, 60, 16, 1.5},
               {kHeavy, 10, 60, 14, 2},
               {kSpear, 6, 60, 14, 1.5},
               {kBig, 40, 80, 17, 5}};
  for (const auto& each : cases) {
    SCOPED_TRACE(kUnitStems[each.kind]);
    Arena arena;
    const Combatant& enemy = arena.dummy(kRed, kMiddle + Point{each.reach, 0});
    const Unit& unit = arena.fighter(kGreen, each.kind, kMiddle);
    arena.game.step(each.hit_frame);
    EXPECT_EQ(enemy.hp, Arena::kDummyHp);
    arena.game.step();
    EXPECT_EQ(enemy.hp, Arena::kDummyHp - each.damage);
    // Both swings of a slime are over by step 43, 19 + 24. A blow in each swing makes the total
    // loss exactly twice the damage, so a swing that struck twice would show here.
    arena.game.step(24);
    EXPECT_EQ(enemy.hp, Arena::kDummyHp - 2 * each.damage);
    EXPECT_EQ(arena.game.sounds().size(), 1U) << "the second is a frame away";
    EXPECT_EQ(unit.position(), kMiddle);
    EXPECT_EQ(unit.hp, each.hp);
  }
}

TEST(Melee, AUnitThatCannotMovePicksItsPoseByTheGap) {
  // The dummy stands straight above the unit. The half steps pin the borders: 64 still gives the
  // attack pose, 64.5 neither that nor the upward one, 65 to 160 the upward one, and 161 the
  // sideways one. The first gap is written 64.0 to make the pairs hold doubles; with an int there,
  // 64.5 would not compile.
  for (const auto& [gap, sprite] : {std::pair{64.0, "spr_slimeAU"},
                                    {64.5, "spr_slimeR"},
                                    {65, "spr_slimeSU"},
                                    {160, "spr_slimeSU"},
                                    {161, "spr_slimeSR"}}) {
    Arena arena;
    arena.dummy(kRed, kMiddle - Point{0, gap});
    Unit& unit = arena.muster(kGreen, kSlime, kMiddle);  // The opening holds it on its row.
    // Lets the enemy choice come due in the single step below, since the pose depends on the
    // chosen enemy.
    unit.arm(Unit::kEnemyChoice, 1);
    arena.game.step();
    EXPECT_EQ(Arena::sprite_of(unit), sprite) << gap;
  }
}

// Green strikes red. In the first case each card lies with the wrong side and the rates stay at 2
// and 5 percent; green's own critical card lifts the first to 5, and red's defence card lifts the
// second to 8. Blue's card changes nothing.
TEST(Melee, OnlyTheCardsOfTheTwoClansShiftTheRoll) {
  const struct {
    Clan critical_card;
    Clan defend_card;
    double criticals;
    double blocks;
  } cases[] = {{kRed, kGreen, 2, 5}, {kGreen, kBlue, 5, 5}, {kGreen, kRed, 5, 8}};
  for (const auto& each : cases) {
    Arena arena;
    arena.play_card(each.critical_card, CardKind::kMeleeCritical);
    arena.play_card(each.defend_card, CardKind::kDefendChance);
    Combatant& target = arena.dummy(kRed, kMiddle);
    std::map<double, int> losses;
    for (int roll = 0; roll < 20'000; ++roll) {
      // Starting from zero makes the negated hp the loss itself. A block yields -0.0, which
      // compares equal to 0 and so lands under losses[0].
      target.hp = 0;
      target.stun = false;
      roll_hit(arena.game, kGreen, target, kHeavyMelee.blow);
      ++losses[-target.hp];
      ASSERT_EQ(target.stun, target.hp == -1);
    }
    // One percent of 20,000 rolls is 200. A stunning blow, which costs 1, takes 2 percent of them,
    // and the other rates apply to the remaining 19,600, hence the division by 196.
    EXPECT_NEAR(losses[1] / 200.0, 2, 0.4);
    EXPECT_NEAR(losses[4] / 196.0, each.criticals, 0.5);
    EXPECT_NEAR(losses[0] / 196.0, each.blocks, 0.5);
    // The game is never stepped here, so the marks pile up and must match the tallies one for one.
    EXPECT_EQ(arena.count("obj_text_critical_hit"), losses[4]);
    EXPECT_EQ(arena.count("obj_text_block"), losses[0]);
  }
}

/// Green holds rows 0 to 10, red rows 0 to 9 with a big slime in the first. Both have walked in.
void line_up(Arena& arena) {
  arena.prepare();
  arena.muster(kRed, kBig, kAwaySpawn - Point{32, 0});
  for (int row = 0; row <= 10; ++row) {
    const Point down{0, 32.0 * row};
    arena.muster(kGreen, kSlime, kHomeSpawn + down);
    arena.muster(kRed, kMedium, kAwaySpawn + down + Point{64, 0});
    // Row 0 is left out because the big slime stands there, and row 10 to leave its green slime
    // without an opponent in the front line; the mediums wait 64 behind.
    if (row > 0 && row < 10) arena.muster(kRed, kSlime, kAwaySpawn + down);
  }
  arena.game.step(90);
}

int strikers(Arena& arena, Clan clan) {
  return arena.game.room.all<MeleeUnit>(clan)
      .where([](const MeleeUnit& unit) { return unit.firststrike; })
      .count();
}

TEST(FirstStrike, AThirdOfTheFrontTakesOneAndACardGivesItToAllWhoFaceAnEnemy) {
  int natural = 0;
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    Arena arena(kGreen, seed);
    line_up(arena);
    // Must be counted before the cards are played. Twenty units stand opposite an enemy, so 30
    // seeds give 600 chances, and a third of them is 200.
    natural += strikers(arena, kGreen) + strikers(arena, kRed);
    for (Unit& unit : arena.game.room.all<Unit>()) unit.play_first_strike_card();
    arena.game.step();
    // Ten of the eleven green slimes, and on the red side nine slimes and the big one. The mediums
    // behind them were given the card as well but gain nothing.
    ASSERT_EQ(strikers(arena, kGreen), 10);
    ASSERT_EQ(strikers(arena, kRed), 10);
  }
  EXPECT_NEAR(natural, 200, 35);
}

TEST(FirstStrike, TheRunBecomesAChargeAndEndsInAClash) {
  Arena arena;
  Combatant& target = arena.dummy(kRed, kMiddle + Point{600, 0});
  MeleeUnit& unit = melee(arena.muster(kGreen, kSlime, kMiddle));
  unit.arm(Unit::kEnemyChoice, 1);
  unit.aim_first_strike(target);
  arena.begin();
  arena.game.step(45);
  // The run covers 7 a frame for 44 frames, and the 45th is the first of the charge at 10: 308 +
  // 10 = 318 of the 600.
  EXPECT_EQ(unit.x, kMiddle.x + 44 * 7 + 10);
  EXPECT_EQ(Arena::sprite_of(unit), "spr_slimeSTR");
  EXPECT_EQ(arena.game.sounds(), std::vector<std::string>{"sound_slimeswoosh"});
  EXPECT_EQ(arena.count("obj_smokeeffect"), 2);

  ASSERT_TRUE(arena.game.step_until([&] { return target.stun; }, 30));
  EXPECT_EQ(target.hp, Arena::kDummyHp - 1);
  EXPECT_FALSE(unit.stun || unit.firststrike || unit.startingfight);
  arena.game.step(7);
  EXPECT_EQ(arena.count("obj_smokeeffect"), 0);
}

// Slime and spear slime rank equal, below medium, then heavy, then big. The lower side is dazed
// and equals daze each other. A big slime crushes whatever it meets, another big one included, but
// a medium or heavy that charges into it loses 10 without a stun, while a heavy that it charges is
// stunned.
TEST(FirstStrike, AHeadOnClashGoesByRank) {
  struct Harm {
    double loss;
    bool stunned;
  };
  constexpr Harm kNone{0, false}, kDazed{1, true}, kCrushed{10, true};
  const struct {
    UnitKind charger;
    UnitKind target;
    Harm to_charger;
    Harm to_target;
    int marks;
  } cases[] = {
      {kSlime, kSpear, kDazed, kDazed, 0},    {kSpear, kMedium, kDazed, kNone, 0},
      {kMedium, kSlime, kNone, kDazed, 0},    {kMedium, kHeavy, kDazed, kNone, 0},
      {kHeavy, kHeavy, kDazed, kDazed, 0},    {kSlime, kBig, kCrushed, kNone, 1},
      {kMedium, kBig, {10, false}, kNone, 1}, {kHeavy, kBig, {10, false}, kNone, 1},
      {kBig, kHeavy, kNone, kCrushed, 1},     {kBig, kBig, kCrushed, kCrushed, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(kUnitStems[each.charger]).append(kUnitStems[each.target]));
    Arena arena;
    MeleeUnit& charger = melee(arena.muster(kGreen, each.charger, kMiddle));
    MeleeUnit& target = melee(arena.muster(kRed, each.target, kMiddle + Point{60, 0}));
    charger.aim_first_strike(target);
    target.aim_first_strike(charger);
    for (MeleeUnit* unit : {&charger, &target}) {
      // Enough hp to survive the 10 of a crushing, which would kill a slime with its own 5.
      unit->hp = 50;
      unit->arm(Unit::kEnemyChoice, 1);
      // Both timers come due in the same step, so the two charges meet head on within it.
      unit->arm(Unit::kCharge, 1);
    }
    arena.game.step();
    for (const auto& [unit, harm] :
         {std::pair{&charger, each.to_charger}, {&target, each.to_target}}) {
      EXPECT_EQ(unit->hp, 50 - harm.loss);
      EXPECT_EQ(unit->stun, harm.stunned);
      EXPECT_FALSE(unit->firststrike || unit->startingfight);
    }
    EXPECT_EQ(arena.count("obj_text_critical_hit"), each.marks);
  }
}

TEST(FirstStrike, ALostTargetEndsItAndOnlyASpearSlimeKeepsItsRow) {
  for (const UnitKind kind : {kHeavy, kSpear}) {
    Arena arena;
    arena.dummy(kRed, kMiddle + Point{1000, 300});
    Combatant& target = arena.dummy(kRed, kMiddle + Point{1000, 0});
    MeleeUnit& unit = melee(arena.muster(kGreen, kind, kHomeSpawn));
    unit.arm(Unit::kEnemyChoice, 1);
    unit.aim_first_strike(target);
    arena.begin();
    // The target vanishes during the run. The other dummy, 300 lower, remains as an enemy, and
    // going for it takes the heavy slime off its row while the spear slime stays on it.
    arena.game.room.destroy(target);
    arena.game.step(50);
    EXPECT_EQ(unit.maxslimespeed, 5);
    EXPECT_EQ(unit.y == kMiddle.y, kind == kSpear);
    // Fifty steps are more than the 45 after which an undisturbed run has already sounded its
    // charge, so silence shows that none took place.
    EXPECT_TRUE(arena.game.sounds().empty());
  }
}

}  // namespace
}  // namespace oozeholm
