/*
 * Exercises the special objects of the islands: the wind machine and the balloon raids tied to its
 * charge, crystals that strike marching armies, the hole monster and the portal that takes the
 * king away or brings him in. The fixture clears the island of armies, and each test brings the
 * few actors it needs and steps frame by frame. Much of the behaviour hangs on frame counters, so
 * tests often set a counter close to its limit instead of waiting. Two separate tests build their
 * own game, for the king's arrival and for landmarks read from island text.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/ui/speech_panel.h"
#include "islands/campaign.h"
#include "islands/island_file.h"
#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/hole_monster.h"
#include "map/extras/pace.h"
#include "map/extras/portal.h"
#include "map/extras/raids.h"
#include "map/extras/wind_machine.h"
#include "map/hud/map_buttons.h"
#include "support/staged_map.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kGrey, Clan::kRed, Clan::kBlue;
using testing::Contains;
using testing::ElementsAre;
using enum UnitKind;
using Leg = Balloon::Leg;

// Only its presence in the room matters: while it is there the king may not leave through the
// portal, and destroying it releases him.
class Speech final : public SpeechPanel {
  std::string type_name() const override { return "obj_speechmenu"; }
  std::string words(const Game&) const override { return "Farewell."; }
};

/// The staged island, running, with nobody on it but those whom the test brings.
class Extras : public testing::Test {
 protected:
  // The neighbour turns grey and both armies go before the map runs, so home is the player's only
  // foothold and no stray army can draw a strike or disturb a count.
  Extras() {
    game.start_playing();
    game.neighbour().owner = kGrey;
    remove_army(game, game.army(kRed));
    remove_army(game, game.army(kGreen));
    run_map(game);
  }

  template <class T>
  int count() {
    return game.room.all<T>().count();
  }

  WindMachine& add_machine() {
    auto& machine = game.room.create<WindMachine>(StagedMap::kOpenGround);
    // The link ties the machine to the home town, whose owner decides whether it charges.
    machine.linkedtotown = game.home().linkedtotown;
    return machine;
  }

  // Places the zones 40 apart from x = 500 and returns the first. Its balloon sets out from the
  // start at {400, 100}, which the landing test relies on.
  LandingZone& add_zones() {
    game.room.create<BalloonStart>({1900, 100}, 0, 1);
    game.room.create<BalloonStart>({400, 100}, 0, 2);
    for (int zone = 0; zone < LandingZone::kCount; ++zone) {
      game.room.create<LandingZone>({500.0 + 40 * zone, 400}, zone);
    }
    return *game.room.first<LandingZone>();
  }

  /// In the player's territory, far from both towns.
  Crystal& add_crystal() { return game.room.create<Crystal>({700, 1300}); }

  /// On a walk that outlasts two strikes.
  Army& add_marcher(Clan clan, const UnitCounts& units, double x = 600) {
    Army& army = game.room.create<Army>({x, 500}, clan, units);
    EXPECT_TRUE(army.march_to(game, {x, 1700}));
    return army;
  }

  // Must stay ahead of the game, which is built on this directory; members are constructed in the
  // order they are declared.
  TempDir files;
  StagedMap game{files};
};

TEST_F(Extras, TheMachineChargesOnlyWhileItIsHeldAndTimePasses) {
  WindMachine& machine = add_machine();
  game.step(10);
  EXPECT_EQ(machine.leveltimer, 10);

  // Three stretches of ten frames follow, each with one reason to stand still: the map is paused,
  // the global pause is set, or the town is no longer the player's. The timer must still read 10
  // at the end.
  pause_map(game);
  game.step(10);
  run_map(game);
  game.globals.paused = 1;
  game.step(10);
  game.globals.paused = 0;
  game.home().owner = kGrey;
  game.step(10);
  EXPECT_EQ(machine.leveltimer, 10);
}

TEST_F(Extras, AFullChargeHasTheGoalsJudgedAndTheEndingRaisesAGale) {
  WindMachine& machine = add_machine();
  // Two frames short of full: the first step must show 99 and not round up to 100, and the second
  // completes the machine.
  machine.leveltimer = kChargeFrames - 2;
  game.step();
  EXPECT_EQ(machine.percentagecomplete, 99);
  EXPECT_FALSE(machine.completebuilding);
  game.step();
  EXPECT_TRUE(machine.completebuilding);
  EXPECT_TRUE(game.map().armed(Island::kObjectiveCheckTimer));
  EXPECT_THAT(game.texts(), Contains("100%"));

  // The gale belongs to the ending, so it has to blow while the game is paused.
  game.globals.paused = 1;
  machine.spin_up();
  game.step(60);
  EXPECT_GT(std::ranges::count(game.sprites(), "spr_windgust"), 20);
  game.check_scene();
}

TEST_F(Extras, ATapSelectsTheMachineAndOpensNoButtons) {
  WindMachine& machine = add_machine();
  game.tap(machine);
  EXPECT_TRUE(machine.selected && machine.infoselected);
  EXPECT_TRUE(game.bar().empty());
  game.tap(game.home());
  EXPECT_FALSE(machine.selected);
}

TEST_F(Extras, EightWavesGrowAndEachArmyIsALawfulOne) {
  add_zones();
  std::map<int, int> waves;
  // Hands every charge value straight to the raids without stepping the game, so the balloons are
  // counted as launched. Destroying them at once frees their zones for the next wave. Balloons of
  // one frame add up under one key.
  for (int leveltimer = 0; leveltimer <= kChargeFrames; ++leveltimer) {
    launch_raids(game, leveltimer);
    for (Balloon& balloon : game.room.all<Balloon>()) {
      EXPECT_LE(army_size(balloon.cargo), kFullArmySize);
      waves[leveltimer] += army_size(balloon.cargo);
      game.room.destroy(balloon);
    }
  }
  EXPECT_EQ(waves.size(), 8u);
  int previous = 0;
  // The exchange stores this wave's size and returns the one before. Sizes of 8, 10 and 10 would
  // fail at the third, as 10 is not greater than 10.
  for (const auto& [leveltimer, size] : waves) EXPECT_GT(size, std::exchange(previous, size));
}

TEST_F(Extras, BalloonsThatPileUpNeverShareAZone) {
  add_zones();
  // Here the balloons stay, so each keeps its zone taken; once all zones are in use, further raids
  // must add none.
  for (int leveltimer = 0; leveltimer <= kChargeFrames; ++leveltimer)
    launch_raids(game, leveltimer);
  EXPECT_EQ(count<Balloon>(), LandingZone::kCount);
}

TEST_F(Extras, ABalloonIsAnnouncedLandsItsArmyAndLeaves) {
  LandingZone& zone = add_zones();
  const UnitCounts cargo{{5, 4, 3, 2, 1, 6, 1, 0}};
  // The handle becomes false once the balloon is destroyed, which is how the end of the flight is
  // noticed below.
  Handle<Balloon> balloon = launch_balloon(game, zone, cargo);
  EXPECT_EQ(balloon->position(), (Point{400, 100}));
  EXPECT_EQ(game.room.first<LandingTarget>()->position(), zone.position());
  EXPECT_THAT(game.sprites(), Contains("spr_landingwarning"));

  // Passes the warning first, so that the balloon is already under way; holding still in a pause
  // would prove nothing before that.
  game.step(kWarningFrames + 10);
  pause_map(game);
  const Point held = balloon->position();
  game.step(10);
  EXPECT_EQ(balloon->position(), held);
  run_map(game);

  game.room.set_view({0, 0});
  ASSERT_TRUE(game.step_until([&] { return balloon->movingtozone == Leg::kLanded; }, 400));
  EXPECT_EQ(count<LandingTarget>(), 0);
  game.check_scene();

  game.step(kUnloadingFrames);
  const Army& army = *game.room.all<Army>(kRed).nearest(zone.position());
  EXPECT_EQ(army.position(), zone.position());
  EXPECT_EQ(army.units, cargo);
  // The cargo is emptied on unloading, so the same army cannot be set down twice.
  EXPECT_EQ(head_count(balloon->cargo), 0);
  EXPECT_EQ(game.globals.currentarmycount[kRed], 1);

  ASSERT_TRUE(game.step_until([&] { return !balloon; }, 200));
  // A balloon in the room keeps the wind machine's ending open, so its departure has to call for a
  // new verdict.
  EXPECT_TRUE(game.map().armed(Island::kObjectiveCheckTimer));
}

TEST_F(Extras, ABalloonWaitsOnTheGroundWhileRedHasAllItsArmies) {
  Balloon& balloon = launch_balloon(game, add_zones(), {{5, 0, 0, 0, 0, 0, 0, 0}});
  // With a limit of 0 red has no room for an army. The balloon keeps its cargo on the ground, and
  // unloads on the first frame after the limit rises to 1.
  game.globals.maxarmycount[kRed] = 0;
  game.step(600);
  EXPECT_EQ(balloon.movingtozone, Leg::kLanded);
  EXPECT_EQ(game.globals.currentarmycount[kRed], 0);

  game.globals.maxarmycount[kRed] = 1;
  game.step();
  EXPECT_EQ(balloon.movingtozone, Leg::kLeaving);
  EXPECT_EQ(game.globals.currentarmycount[kRed], 1);
}

TEST_F(Extras, ABalloonMadeFromItsFieldsCarriesOnFromEveryLeg) {
  LandingZone& zone = add_zones();
  for (const Leg leg : {Leg::kAwaited, Leg::kComing, Leg::kLanded, Leg::kLeaving}) {
    // Armies landed in earlier rounds stay in the room, so the count is reset to show what this
    // round adds.
    game.globals.currentarmycount[kRed] = 0;
    Handle<Balloon> balloon = game.room.create<Balloon>(zone.position());
    balloon->movingtozone = leg;
    // A leaving balloon has already unloaded, so it carries nothing and must land no army.
    balloon->cargo[kSlime] = leg == Leg::kLeaving ? 0 : 5;
    balloon->aim_at(game, zone);
    // The marker on the ground belongs to the two legs before landing; the comparison relies on
    // the order of the Leg values.
    EXPECT_EQ(count<LandingTarget>(), leg <= Leg::kComing ? 1 : 0);
    EXPECT_TRUE(game.step_until([&] { return !balloon; }, 300));
    EXPECT_EQ(game.globals.currentarmycount[kRed], leg == Leg::kLeaving ? 0 : 1);
  }
}

TEST_F(Extras, ACrystalFindsItsTerritoryAndTakesItsHoldersColour) {
  // A paused crystal must still follow its territory's owner, while its idle count stays at 0.
  pause_map(game);
  auto& crystal = game.room.create<Crystal>({1500, 700});
  game.step();
  EXPECT_EQ(crystal.linkedtotown, 2);
  EXPECT_EQ(crystal.owner, kGrey);
  game.neighbour().owner = kGreen;
  game.step();
  EXPECT_EQ(crystal.owner, kGreen);
  EXPECT_EQ(crystal.idle, 0);
  game.check_scene();

  crystal.go_home();
  EXPECT_EQ(crystal.position(), (Point{1655, 2405}));
}

TEST_F(Extras, ACrystalKillsOneUnitEveryTenSeconds) {
  // Starts the crystal ready to strike, so the first hit depends only on the army coming within
  // reach.
  add_crystal().idle = kStrikeFrames;
  const Army& army = add_marcher(kBlue, {{1, 5, 0, 0, 0, 0, 0, 0}});
  ASSERT_TRUE(game.step_until([&] { return count<CrystalExplosion>() > 0; }, 100));
  // The single slime dies first although there are five medium units; the next strike then takes a
  // medium one, from 5 to 4.
  EXPECT_EQ(army.units, (UnitCounts{{0, 5, 0, 0, 0, 0, 0, 0}}));
  game.check_scene();

  game.step(200);
  EXPECT_EQ(army.units[kMedium], 5);
  EXPECT_EQ(count<CrystalExplosion>(), 0);
  game.step(kStrikeFrames - 200);
  EXPECT_EQ(army.units[kMedium], 4);
}

TEST_F(Extras, ACrystalSparesFriendsIdlersOutsidersKingsAndTheLastUnit) {
  add_crystal().idle = kStrikeFrames;
  // Each army is spared for one reason, in the order of the calls: it is green, it has halted, it
  // is in another territory, it is down to one unit, or it holds only kings. There are two kings
  // so that the last-unit rule cannot be what saves them.
  add_marcher(kGreen, {{5, 0, 0, 0, 0, 0, 0, 0}}, 400);
  add_marcher(kBlue, {{5, 0, 0, 0, 0, 0, 0, 0}}, 500).halt();
  add_marcher(kBlue, {{5, 0, 0, 0, 0, 0, 0, 0}}, 1900);
  add_marcher(kBlue, {{1, 0, 0, 0, 0, 0, 0, 0}}, 600);
  add_marcher(kBlue, {{0, 0, 0, 0, 0, 0, 0, 2}}, 700);
  EXPECT_FALSE(game.step_until([&] { return count<CrystalAttack>() > 0; }, 20));
}

TEST_F(Extras, AtTheEndingTheCrystalsOpenThePortalAndTheKingLeavesAfterHisSpeech) {
  Crystal& crystal = add_crystal();
  crystal.idle = kStrikeFrames;
  const Army& enemy = add_marcher(kBlue, {{5, 0, 0, 0, 0, 0, 0, 0}});
  Army& king = make_army(game, {900, 780}, kGreen, {{0, 0, 0, 0, 0, 0, 0, 1}});
  // Five frames are enough for the ready crystal to have an attack in flight when the ending
  // begins.
  game.step(5);
  const double angle = game.room.first<CrystalAttack>()->image_angle;

  game.globals.paused = 1;
  game.room.create_in_view<Speech>(SpeechPanel::kPlace);
  const Portal& portal = open_portal_for(game, king);
  release_crystals(game);
  EXPECT_EQ(portal.position(), (Point{840, 730}));
  // Releasing the crystals turns the flying attack into an explosion at the same angle, and the
  // enemy must still have all 5 units afterwards.
  EXPECT_EQ(count<CrystalAttack>(), 0);
  EXPECT_EQ(game.room.first<CrystalExplosion>()->image_angle, angle);
  EXPECT_THAT(game.sounds(), Contains("sound_level6crystalmoving"));

  game.step(60);
  EXPECT_THAT(game.sprites(), testing::Not(Contains("spr_portalswirl")));
  game.step(200);
  EXPECT_EQ(crystal.owner, std::nullopt);
  EXPECT_LT(distance(crystal.position(), portal.position()), 130);
  EXPECT_THAT(game.sprites(), Contains("spr_portalswirl"));
  EXPECT_EQ(enemy.units[kSlime], 5);
  // The portal is open, but the speech is still in the room, so the king has to wait.
  EXPECT_TRUE(king.on_island());

  game.room.destroy_all<Speech>();
  game.step(2);
  EXPECT_FALSE(king.on_island());
  game.check_scene();
}

TEST_F(Extras, AHoleMonsterSpitsAtAPassingArmyAndHarmsNothing) {
  game.room.create<HoleMonster>({660, 780});
  const Army& army = add_marcher(kGreen, {{5, 0, 0, 0, 0, 0, 0, 0}});
  // The army walks down x = 600 and passes 60 beside the monster. The attack must appear and
  // vanish again without costing a unit.
  ASSERT_TRUE(game.step_until([&] { return count<HoleMonsterAttack>() > 0; }, 330));
  game.check_scene();
  ASSERT_TRUE(game.step_until([&] { return count<HoleMonsterAttack>() == 0; }, 60));
  EXPECT_EQ(army.units[kSlime], 5);
}

TEST(PortalArrival, SetsTheKingDownOnThePausedMapBeforePlayStarts) {
  TempDir files;
  // The arrival runs as the restore hook, and play is never started here, so everything below
  // happens on the paused map.
  StagedMap game(files, kConquestLevel, {.restore_world = bring_king_through_portal});
  Army& king = make_army(game, {500, 1100}, kGreen, {{0, 0, 0, 0, 0, 0, 0, 1}});
  game.step(3);
  ASSERT_EQ(game.room.all<Portal>().count(), 1);
  const Portal& portal = *game.room.first<Portal>();
  EXPECT_EQ(portal.position(), (Point{460, 1050}));
  EXPECT_EQ(portal.direction(), 150);
  EXPECT_EQ(portal.frames_left(Portal::kLetKingOut), 41);
  EXPECT_EQ(portal.frames_left(Portal::kClose), 90);
  EXPECT_EQ(king.y, -1000);
  EXPECT_EQ(game.room.view(), (Point{0, 750}));

  game.step(50);
  game.check_scene();
  // Now 86 frames have passed: the king, due out after 41, stands at his place, and the portal
  // still has 4 of its 90 left.
  game.step(36);
  EXPECT_EQ(king.position(), (Point{500, 1100}));
  EXPECT_EQ(king.linkedtotown, 1);
  EXPECT_TRUE(game.step_until([&] { return !game.room.exists<Portal>(); }, 30));
}

TEST(Landmarks, AnIslandFilePlacesEveryKind) {
  // Appends one landmark of each kind to the real tutorial text. Positions are given in cells
  // unless marked px, which the crystal's unchanged coordinates confirm below.
  const IslandRecords island = read_island(std::string(island_text(kTutorialLevel)) + R"(
landmark windmachine  at=33,36
landmark landingzone  at=44,26 number=4
landmark balloonstart at=70,10 group=2 number=7
landmark crystal      at=px:1655,1005
landmark holemonster  at=36,28
)");
  TempDir files;
  TestGame game(files, [&](Game& built) {
    furnish_campaign_island(built, island);
    built.room.create<MapController>({});
  });
  game.enter_afresh(island_room(kTutorialLevel));
  ASSERT_TRUE(game.room.exists<WindMachine>() && game.room.exists<HoleMonster>());
  const BalloonStart& start = *game.room.first<BalloonStart>();
  const LandingZone& zone = *game.room.first<LandingZone>();
  EXPECT_THAT((std::array{zone.landingzone, start.startingposition, start.pointonmap}),
              ElementsAre(4, 2, 7));
  // A landing zone is of use only if an army set down there can walk to a town.
  EXPECT_TRUE(find_route(game, zone.position(), town_of(game, 3)->doorstep()));
  EXPECT_EQ(game.room.first<Crystal>()->position(), (Point{1655, 1005}));
  game.check_scene();
}

}  // namespace
}  // namespace oozeholm
