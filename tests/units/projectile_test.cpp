/*
 * Fires stones, arrows, spears and boulders at dummies and checks how each flight ends: in a hit,
 * in remains, at the edge of the field, at a shelter or in a burst. The launchers share one
 * function type, so a table can run the same check over several of them. Most of the tests need a
 * projectile in free flight, which they get by moving its target away right after the launch. They
 * then step the game and read the projectile's fields, the objects it leaves and the hp of whoever
 * stands near.
 */
#include "units/ranged/projectile.h"

#include <gtest/gtest.h>

#include "battlefield/markers.h"
#include "battlefield/structures.h"
#include "support/arena.h"

namespace oozeholm {
namespace {

using enum Clan;
constexpr Point kMiddle = Arena::kMiddle;

using Launch = void (*)(Game&, Clan, Point);
// A function pointer carries no default arguments, so launchers that take more than game, clan and
// point are wrapped in lambdas. The spear and the boulder fit the type as they are.
constexpr Launch kStone = [](Game& game, Clan clan, Point at) { sling_stone(game, clan, at, 0); };
constexpr Launch kArrow = [](Game& game, Clan clan, Point at) { shoot_arrow(game, clan, at); };
constexpr Launch kTowerArrow = [](Game& game, Clan clan, Point at) {
  shoot_arrow(game, clan, at, true);
};

/// A green projectile from the middle, whose target steps aside at once.
Handle<Projectile> miss(Arena& arena, Launch launch, Point offset) {
  // The dummy has to exist before the launch, since a launch with nothing to aim at makes no
  // projectile. The room must hold no other projectile either, because the first one found is
  // returned.
  Combatant& target = arena.dummy(kRed, kMiddle + offset);
  launch(arena.game, kGreen, kMiddle);
  target.move_to({-9000, -9000});
  return arena.game.room.first<Projectile>();
}

TEST(Projectile, AlwaysHitsAStandingTargetAndItsCardRaisesTheCriticals) {
  const struct {
    Launch launch;
    double damage;
    double critical;
  } cases[] = {{kStone, 1, 3}, {kArrow, 1.5, 3.5}, {throw_spear, 3, 5}, {throw_boulder, 5, 10}};
  for (const Clan card_holder : {kRed, kGreen}) {
    int criticals = 0;
    for (const auto& each : cases) {
      // The cast drops the fraction, so stones and arrows both play with seed 3.
      Arena arena(kGreen, static_cast<std::uint32_t>(each.critical));
      arena.play_card(card_holder, CardKind::kRangedCritical);
      Combatant& target = arena.dummy(kRed, kMiddle);
      for (int shot = 0; shot < 1000; ++shot) {
        target.hp = 0;
        // Shots come from all around, at distances of 40 to 80, near enough to land within the 7
        // steps below.
        each.launch(arena.game, kGreen, kMiddle + heading(shot) * (40 + shot % 41));
        arena.game.step(7);
        criticals += target.hp == -each.critical;
        ASSERT_TRUE(target.hp == -each.damage || target.hp == -each.critical) << shot;
      }
      // The stun is not cleared between shots, so for the three lighter projectiles this shows
      // that none of a thousand stunned. The boulder, with its damage of 5, does.
      EXPECT_EQ(target.stun, each.damage == 5);
    }
    // Four projectiles with 1000 shots each make 4000. The 200 expected with green's own card are
    // 5 percent, and the 80 with the card in red's hands are 2 percent.
    EXPECT_NEAR(criticals, card_holder == kGreen ? 200 : 80, 35);
  }
}

TEST(Projectile, AStoneThatMissesLeavesRemainsNamedForItsWayAndRoom) {
  // The name depends on the home clan as well as on the direction: at 50 degrees a green home
  // gives HU and a red one U.
  for (const auto& [home, direction, letters] :
       {std::tuple{kGreen, 0, "R"}, {kGreen, 50, "HU"}, {kRed, 50, "U"}, {kGreen, 310, "HD"}}) {
    Arena arena(home);
    // Without the blocks at the edge of the field nothing cuts the flight short, and the stone
    // covers its full 675.
    arena.game.room.destroy_all<RoomBlock>();
    miss(arena, kStone, heading(direction) * 100);
    arena.game.step(100);
    const auto remains = arena.list(std::string("obj_slimeslingerattackdeath") + letters);
    ASSERT_EQ(remains.size(), 1U) << letters;
    EXPECT_NEAR(distance(kMiddle, remains[0]->position()), 675, 15.01);
    EXPECT_FALSE(arena.game.room.exists<Projectile>());
  }
}

TEST(Projectile, ShaftsAreSpentAfterTheirFlightAndHurtNoMore) {
  for (const auto& [launch, frames] :
       {std::pair{kArrow, 50}, {kTowerArrow, 60}, {throw_spear, 35}}) {
    Arena arena;
    const Handle shaft = miss(arena, launch, {-100, 0});
    arena.game.step(frames - 1);
    EXPECT_EQ(Arena::field(*shaft, "active"), 1);
    // Placed on the shaft itself at the last moment of its flight. It must come to no harm, though
    // the shaft lies there for several more steps.
    const Combatant& bystander = arena.dummy(kRed, shaft->position());
    arena.game.step(4);
    EXPECT_EQ(Arena::field(*shaft, "active1"), 1);
    // For an arrow this is step 54: 49 in flight, 4 with active1 still set, and the one that
    // clears it.
    arena.game.step();
    EXPECT_EQ(Arena::field(*shaft, "active1"), 0);
    EXPECT_EQ(shaft->image_angle, 180);
    EXPECT_EQ(bystander.hp, Arena::kDummyHp);
  }
}

TEST(Projectile, AnArrowLandsWhateverItsDirection) {
  for (const double direction : {0.0, 45.0, 89.9, 90.0, 180.0, 250.0, 270.0, 320.0, 359.99999999}) {
    Arena arena;
    arena.game.room.destroy_all<RoomBlock>();
    const Handle arrow = miss(arena, kArrow, {100, 0});
    // Turned after the launch, so the heading is exactly the listed one. The list brackets both
    // borders of the half that settles at 180: 90 belongs to it and 270 does not, and the last
    // value is just short of a full turn.
    arrow->set_direction(direction);
    arena.game.step(150);
    EXPECT_EQ(arrow->speed, 0) << direction;
    EXPECT_EQ(arrow->image_angle, direction >= 90 && direction < 270 ? 180 : 0) << direction;
  }
}

TEST(Projectile, TheEdgeOfTheFieldEndsItAndSoDoesHavingNothingToAimAt) {
  for (const Launch launch : {kStone, kArrow, throw_spear, throw_boulder}) {
    Arena arena;
    const Handle projectile = miss(arena, launch, {0, 900});
    arena.game.step(32);
    EXPECT_FALSE(projectile);

    // The launch itself makes nothing when no target is left, so this is checked without a step.
    arena.game.room.destroy_all<Destructible>();
    launch(arena.game, kGreen, kMiddle);
    EXPECT_FALSE(arena.game.room.exists<Projectile>());
  }
}

TEST(Projectile, AnotherClansShelterStopsArrowsAndBouldersOnly) {
  struct Cover final : Shelter {
    explicit Cover(Clan clan) : Shelter(clan) { mask = Box::centred({}, {200, 200}); }
    std::string type_name() const override { return {}; }
  };
  // The shelter lies over the target and belongs to the listed clan. Red's stops green's arrow and
  // boulder but neither stone nor spear, and green's own lets its arrow through.
  for (const auto& [launch, owner, hits] : {std::tuple{kArrow, kRed, false},
                                            {throw_boulder, kRed, false},
                                            {kArrow, kGreen, true},
                                            {kStone, kRed, true},
                                            {throw_spear, kRed, true}}) {
    Arena arena;
    const Combatant& target = arena.dummy(kRed, kMiddle + Point{300, 0});
    arena.game.room.create<Cover>(target.position(), owner);
    launch(arena.game, kGreen, kMiddle);
    arena.game.step(40);
    EXPECT_EQ(target.hp < Arena::kDummyHp, hits);
  }
}

TEST(Projectile, IsLiftedOverTheLowerWallButNotTheUpper) {
  // At 300 the depth is simply the negated y; at 1000 it is the fixed depth over the structures.
  // The dummy shares the spear's y, so the throw is level.
  for (const auto& [y, depth] : {std::pair{300.0, -300.0}, {1000, kOverStructuresDepth}}) {
    Arena arena(kGreen);
    arena.fortify(0, 1);
    arena.dummy(kRed, {2000, y});
    throw_spear(arena.game, kGreen, {kGatewallSpawn.x, y});
    arena.game.step();
    EXPECT_EQ(arena.list("obj_spearslimerangeattackR").front()->depth, depth);
  }
}

TEST(Projectile, ABoulderBurstsWhereItsTargetStood) {
  Arena arena;
  const Handle boulder = miss(arena, throw_boulder, {300, 100});
  ASSERT_TRUE(arena.game.step_until([&] { return !boulder; }, 30));
  const auto bursts = arena.list("obj_kingslimeattackexplode");
  ASSERT_EQ(bursts.size(), 1U);
  // The burst belongs to the spot aimed at, although the target has long left it. The extra
  // parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(bursts[0]->position(), (kMiddle + Point{300, 100}));
  arena.game.step(12);
  EXPECT_EQ(arena.count("obj_kingslimeattackexplode"), 0);
}

TEST(Projectile, ABoulderAtTheEdgeOfTheFieldBurstsOnceAndHurtsNothingMore) {
  Arena arena;
  const Point spot = kMiddle + Point{300, 0};
  // Block, target and boulder share one spot, so the edge and the hit come in the same step. The
  // edge must win: one burst, no damage and no stun.
  arena.game.room.create<RoomBlock>(spot, Facing::kUp, Size{10, 10});
  const Combatant& target = arena.dummy(kRed, spot);
  throw_boulder(arena.game, kGreen, spot);
  arena.game.step();
  EXPECT_FALSE(arena.game.room.exists<Projectile>());
  EXPECT_EQ(arena.count("obj_kingslimeattackexplode"), 1);
  EXPECT_EQ(target.hp, Arena::kDummyHp);
  EXPECT_FALSE(target.stun);
}

}  // namespace
}  // namespace oozeholm
