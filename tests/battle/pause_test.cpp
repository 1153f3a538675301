/*
 * Drives the pause menu through taps at fixed points of the screen and checks what pausing,
 * leaving and switching sound do to the battle and its globals. The menu slides in, so a test lets
 * it come to rest before it taps an option. Retreat and main menu first raise a box to confirm,
 * and the room changes a fixed number of steps after Yes. The tests of leaving then compare the
 * globals that the island receives.
 */
#include <gmock/gmock.h>

#include "battle/begin.h"
#include "core/camera.h"
#include "core/sounds.h"
#include "core/ui/confirm_box.h"
#include "support/staged_battle.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

using enum UnitKind;
using testing::Contains;
using testing::IsEmpty;

// These are positions in the view, not in the room; in_view() converts them where an instance's
// position is compared. The options lie 80 apart, from 90 down to 410.
constexpr Point kPause{100, 90};
constexpr Point kRetreat{100, 170};
constexpr Point kMainMenu{100, 250};
constexpr Point kSound{100, 330};
constexpr Point kMusic{100, 410};
constexpr Point kNo{480, 405};
constexpr Point kYes{716, 405};

constexpr const char* kKingWarning = "Our king is on this field: leaving it loses the island.";
// The king is there for the warning and for the lost point. The other kinds bring both melee and
// shooting into the compared fight.
const UnitCounts kArmy = army({{kSlime, 6}, {kHeavy, 4}, {kArcher, 3}, {kKing, 1}});

// The 32 steps let the options reach their places. Tapped sooner, an option would not be where its
// constant says.
void open_menu(StagedBattle& battle) {
  battle.tap(kPause);
  battle.step(32);
}

TEST(PauseMenu, PausingAgainAndAgainChangesNothingInTheFight) {
  const auto state_after_fight = [](bool pausing) {
    StagedBattle battle({.player = kArmy, .foe = kArmy});
    battle.begin();
    for (int i = 0; i < 60; ++i) {
      battle.step(3);
      if (pausing) {
        battle.tap(kPause);
        // A pause takes the units out of the room, so resuming has to bring back each one exactly
        // as it was.
        EXPECT_FALSE(battle.room.exists<Unit>());
        battle.tap(kPause);
      } else {
        // These two steps match the fight time that passes during the two taps of the other
        // branch, so both runs are equally far on when they are compared.
        battle.step(2);
      }
    }
    std::vector<double> state;
    for (const Unit& unit : battle.room.all<Unit>()) {
      // The values are listed in the room's order and compared exactly. A resumed battle that
      // returned its units in another order would fail as well.
      state.insert(state.end(), {unit.x, unit.y, unit.hp, unit.image_index});
    }
    return state;
  };
  EXPECT_EQ(state_after_fight(true), state_after_fight(false));
}

TEST(PauseMenu, OpensOverThePictureOfTheBattleButNotUnderTheCurtain) {
  StagedBattle battle({.player = kArmy, .foe = kArmy});
  // No step has been taken yet, so the curtain still covers the battle and the tap must not open
  // the menu.
  battle.tap(kPause);
  EXPECT_THAT(battle.named("obj_battle_playbutton"), IsEmpty());

  battle.step(40);
  battle.tap(kPause);
  battle.step(7);
  // This hits {100, 170}, which is 80 above the resting place of the main menu option, while the
  // options are still on their way. It must open nothing.
  battle.tap(kMainMenu - Point{0, 80});
  EXPECT_EQ(battle.named("obj_battle_backtomainmenuoption").size(), 0) << "it is still sliding";
  battle.step(30);
  EXPECT_EQ(battle.named("obj_battle_musiconbutton").at(0)->position(),
            battle.room.in_view(kMusic));
  // The button itself has left the room, yet its word is still drawn: what lies behind the menu is
  // a picture of the battle.
  EXPECT_FALSE(battle.room.exists<BeginButton>());
  EXPECT_THAT(battle.texts(), Contains("Begin"));
  battle.check_scene();
}

TEST(PauseMenu, ABoxGoesWithNoWithTheOtherBoxAndWithTheMenu) {
  StagedBattle battle({.player = kArmy, .foe = kArmy});
  battle.begin();
  open_menu(battle);
  battle.tap(kRetreat);
  battle.tap(kMainMenu);
  // The second option replaces the first one's box rather than adding to it, and the text shows
  // which of the two is left.
  ASSERT_EQ(battle.room.all<ConfirmBox>().count(), 1);
  EXPECT_THAT(battle.texts(), Contains("menu?"));
  battle.tap(kNo);
  EXPECT_FALSE(battle.room.exists<ConfirmBox>());

  battle.tap(kRetreat);
  // Closing the menu must take an open box along and put the units back.
  battle.tap(kPause);
  EXPECT_FALSE(battle.room.exists<ConfirmBox>());
  EXPECT_THAT(battle.named("obj_battle_mainmenubutton"), IsEmpty());
  EXPECT_TRUE(battle.room.exists<Unit>());
}

/// An island that is built on the return would start with fresh globals.
void let_the_island_wait(StagedBattle& battle) {
  // A copy is needed, because entering the island changes the globals. It is put back before the
  // field is entered again, so that the battle is staged as planned.
  const Globals staged = battle.globals;
  const RoomId field = battle.room_id();
  battle.enter_afresh(island_room(staged.currentlevel));
  battle.globals = staged;
  battle.enter_afresh(field);
}

TEST(PauseMenu, ARetreatLosesTheArmyAndOnlyThePlayersOwnStructures) {
  for (const bool defending : {true, false}) {
    StagedBattle battle(
        {.player = kArmy, .foe = kArmy, .defending = defending, .watchtower = 2, .gatewall = 1});
    let_the_island_wait(battle);
    battle.step(100);
    open_menu(battle);
    battle.tap(kRetreat);
    EXPECT_THAT(battle.texts(), Contains(kKingWarning));
    battle.tap(kYes);
    // The room changes on the 89th step after the tap on Yes. After 88 the return must not have
    // been flagged.
    battle.step(88);
    ASSERT_FALSE(battle.globals.returningtomap);
    battle.step();

    const Globals& left = battle.globals;
    EXPECT_EQ(battle.room_id(), RoomId::rm_island1);
    EXPECT_TRUE(left.returningtomap);
    EXPECT_FALSE(left.returningtomenulevels);
    EXPECT_EQ(left.battle_counts[Clan::kGreen], UnitCounts{});
    // The king was in the retreating army, so the retreat costs a point as his death would.
    EXPECT_EQ(left.losepoint, 1);
    EXPECT_TRUE(left.kingretreated);
    EXPECT_TRUE(left.changeall[Clan::kGreen]);
    // Two for the watchtower and one for the gate wall make 3. They are lost when the player was
    // defending them and stay when they are the enemy's.
    EXPECT_EQ(left.watchtower + left.gatewall, defending ? 0 : 3);
  }

  // Without the king the island is not at stake.
  StagedBattle battle({.player = army({{kSlime, 6}}), .foe = kArmy});
  let_the_island_wait(battle);
  battle.step(100);
  open_menu(battle);
  battle.tap(kRetreat);
  EXPECT_THAT(battle.texts(), testing::Not(Contains(kKingWarning)));
  battle.tap(kYes);
  battle.step(89);
  EXPECT_EQ(battle.globals.losepoint, 0);
  EXPECT_FALSE(battle.globals.kingretreated);
}

TEST(PauseMenu, TheTutorialHasNoRetreatButItsMainMenuExitKeepsTheArmy) {
  StagedBattle battle({.player = kArmy, .foe = kArmy, .enemy = Clan::kGrey, .level = 1});
  battle.step(100);
  open_menu(battle);
  // The tap on the place of the missing option must not raise a box. The main menu exit then leads
  // to the tutorial's island and sets returningtomenulevels, with the army untouched.
  battle.tap(kRetreat);
  EXPECT_FALSE(battle.room.exists<ConfirmBox>());
  battle.tap(kMainMenu);
  battle.tap(kYes);
  battle.step(89);
  EXPECT_EQ(battle.room_id(), RoomId::rm_islandtutorial);
  EXPECT_TRUE(battle.globals.returningtomenulevels);
  EXPECT_EQ(battle.globals.battle_counts[Clan::kGreen], kArmy);
}

TEST(PauseMenu, AnExitConfirmedDuringTheWalkInCannotBeTakenBack) {
  StagedBattle battle({.player = kArmy, .foe = kArmy});
  battle.step(40);
  open_menu(battle);
  battle.tap(kRetreat);
  battle.tap(kYes);
  battle.step(60);
  EXPECT_TRUE(battle.room.exists<CameraLock>());
  // Tries to refuse, to choose another exit and to close the menu. The pause button is pressed
  // twice, in case the first press closes the menu and the second opens it again.
  for (const Point attempt : {kNo, kMainMenu, kPause, kPause}) battle.tap(attempt);
  // The room must still change on time, to the island and not to where the main menu option would
  // lead.
  battle.step(21);
  EXPECT_EQ(battle.room_id(), RoomId::rm_island1);
}

TEST(PauseMenu, TheSwitchesSilenceAndRestoreSoundAndEitherSong) {
  StagedBattle battle({.player = kArmy, .foe = kArmy});
  // Ends by closing the menu, so the next call can open it again. The gain must return to the
  // song's own level and not to a common one.
  const auto switch_off_and_on = [&](const Sound& song, double gain) {
    open_menu(battle);
    battle.tap(kMusic);
    EXPECT_EQ(battle.audio.gain(battle.audio.voice_of(song)), 0);
    EXPECT_EQ(battle.named("obj_battle_musicoffbutton").size(), 1);
    battle.tap(kMusic);
    EXPECT_EQ(battle.audio.gain(battle.audio.voice_of(song)), gain);
    battle.tap(kPause);
  };
  battle.step(100);
  switch_off_and_on(sound_battlesong1, 0.65);
  battle.begin();
  // Gives the second song time to take over before its switch is tried.
  battle.step(30);
  switch_off_and_on(sound_battlesong2, 0.45);

  open_menu(battle);
  // Reading the sounds also clears them, so the check below sees just those made after this line.
  battle.sounds();
  battle.tap(kSound);
  // With sound off, even the click of this switch must be silent. The click comes back once sound
  // is on again.
  battle.tap(kMusic);
  EXPECT_THAT(battle.sounds(), IsEmpty());
  battle.tap(kSound);
  battle.step(3);
  EXPECT_THAT(battle.sounds(), Contains("sound_click3"));
}

}  // namespace
}  // namespace oozeholm
