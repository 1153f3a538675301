// A battle's course: preparation, Begin, the verdict and the return.
#include <gmock/gmock.h>

#include "battle/begin.h"
#include "battle/result_banner.h"
#include "battlefield/markers.h"
#include "core/camera.h"
#include "core/sounds.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "support/staged_battle.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

using enum UnitKind;
using testing::Contains;
using testing::IsSupersetOf;

// With one unit a side, a single death empties that side and settles the battle at once.
const UnitCounts kOneSlime = army({{kSlime, 1}});

// The gain belongs to the voice that carries the song, so the voice is looked up first. A song
// that is not playing has Voice::kNone.
double gain_of(const Game& game, const Sound& song) {
  return game.audio.gain(game.audio.voice_of(song));
}

// Clears hit points and nothing more: the units stay in the room until the following steps act on
// them, so a caller has to step before it looks for a verdict.
void slay(Game& game, Clan clan) {
  for (Unit& unit : game.room.all<Unit>(clan)) unit.hp = 0;
}

TEST(BattleFlow, EveryHomeComesUpWhole) {
  for (const Clan home : kClans) {
    // The player is green. Green's own home is therefore staged as a defence against red, while at
    // another clan's home the player attacks that clan.
    const bool defending = home == Clan::kGreen;
    StagedBattle battle({.player = kOneSlime,
                         .foe = kOneSlime,
                         .enemy = defending ? Clan::kRed : home,
                         .defending = defending,
                         .watchtower = 2,
                         .gatewall = 1});
    EXPECT_THAT(battle.sounds(), IsSupersetOf({"sound_battlesong1", "sound_warhorns"}));
    EXPECT_EQ(battle.named(with_clan_word("obj_{}gatewall", home)).size(), 1);
    // The versus text is expected at every home but the grey one.
    EXPECT_EQ(battle.named("obj_battlevstext").size(), home == Clan::kGrey ? 0 : 1);
    battle.check_scene();
    // A view moved to x 256 puts another stretch of the room through the same scene check.
    battle.room.set_view({256, 0});
    battle.check_scene();
  }
}

TEST(BattleFlow, BeginWaitsForTheWalkInAndThenChangesTheSong) {
  StagedBattle battle({.player = kOneSlime, .foe = kOneSlime});
  // The two taps straddle the end of the walk-in. The one after 87 steps still finds the camera
  // locked and changes nothing; the next one begins the battle.
  battle.step(87);
  battle.tap(BeginButton::kPlace);
  ASSERT_TRUE(preparing(battle));
  EXPECT_TRUE(battle.room.exists<CameraLock>());
  EXPECT_DOUBLE_EQ(gain_of(battle, sound_battlesong1), 0.65);

  battle.tap(BeginButton::kPlace);
  ASSERT_FALSE(preparing(battle));
  EXPECT_FALSE(battle.room.exists<CameraLock>());
  // Pins how far the opening has run once the tap returns, so a changed length or one more step
  // inside the tap shows here.
  EXPECT_EQ(battle.room.first<Unit>()->frames_left(Unit::kOpeningEnd), 119);

  // Halfway through these 120 steps the first song has given up its voice and the second has
  // settled at its own gain of 0.45.
  battle.step(60);
  EXPECT_EQ(battle.audio.voice_of(sound_battlesong1), Voice::kNone);
  EXPECT_DOUBLE_EQ(gain_of(battle, sound_battlesong2), 0.45);
  // y grows downwards, so a bottom edge smaller than the view's y means that the banner has left
  // the screen at the top. It still exists here, and is gone 60 steps later.
  EXPECT_LT(battle.room.first<BeginBanner>()->box().bottom, battle.room.view().y);
  battle.step(60);
  EXPECT_FALSE(battle.room.exists<BeginBanner>());
}

TEST(BattleFlow, TheTutorialsSpeechHoldsBeginAndTheCameraUntilItsLastPage) {
  BattlePlan plan{.player = kOneSlime, .foe = kOneSlime, .enemy = Clan::kGrey, .level = 1};
  StagedBattle battle(plan);
  battle.step(100);
  battle.check_scene();
  // Begin is tried before each of the three pages is tapped away, so the hold is proved for the
  // last page too. The third tap on the panel removes it and frees the camera.
  for (int page = 0; page < 3; ++page) {
    battle.tap(BeginButton::kPlace);
    ASSERT_TRUE(preparing(battle));
    ASSERT_TRUE(battle.room.exists<CameraLock>());
    battle.tap(SpeechPanel::kPlace);
  }
  EXPECT_FALSE(battle.room.exists<SpeechPanel>());
  EXPECT_FALSE(battle.room.exists<CameraLock>());
  battle.tap(BeginButton::kPlace);
  EXPECT_FALSE(preparing(battle));

  // The next battle of the island says only how to start.
  battle.globals.battle_counts[Clan::kGrey] = kOneSlime;
  // The grey army is put back into the globals before the room is entered afresh. One tap now ends
  // the speech, where the first battle took three.
  battle.enter_afresh(RoomId::rm_greyslimehome);
  battle.step(100);
  ASSERT_TRUE(battle.room.exists<SpeechPanel>());
  battle.tap(SpeechPanel::kPlace);
  EXPECT_FALSE(battle.room.exists<SpeechPanel>());
  EXPECT_FALSE(battle.room.exists<CameraLock>());

  plan.gatewall = 1;
  // With a gate wall in the plan no speech appears even at level 1, so the first tap on Begin
  // works.
  StagedBattle siege(plan);
  siege.step(100);
  EXPECT_FALSE(siege.room.exists<SpeechPanel>());
  siege.tap(BeginButton::kPlace);
  EXPECT_FALSE(preparing(siege));
}

// Fifteen slimes beside a king are one too many for healing. Without one of them the 14 others
// reach 30 hit points, which shows that the king is neither counted towards the limit nor healed.
TEST(BattleFlow, TheTutorialHealsAnArmyOfFewerThanFifteenButNotItsKing) {
  StagedBattle battle({.player = army({{kSlime, 15}, {kKing, 1}}),
                       .foe = kOneSlime,
                       .enemy = Clan::kGrey,
                       .level = 1});
  battle.begin();
  // The filter names no clan or kind, so a healed king or foe would push the count above 14.
  const auto healed = [&] {
    return battle.room.all<Unit>().where([](const Unit& unit) { return unit.hp == 30; }).count();
  };
  EXPECT_EQ(healed(), 0);
  // Destroying the slime takes it off the field at once, without a fight or a death, so the very
  // next step sees 14.
  battle.room.destroy(*battle.named("obj_slime").front());
  battle.step();
  EXPECT_EQ(healed(), 14);
}

TEST(BattleFlow, TheBannerShowsTheVerdictAndLeadsBackToTheIsland) {
  StagedBattle battle({.player = kOneSlime, .foe = kOneSlime, .level = 3});
  battle.begin();
  slay(battle, Clan::kRed);
  ASSERT_TRUE(battle.step_until([&] { return battle.room.exists<ResultBanner>(); }, 3));
  // The verdict falls 75 steps after the banner is found: 74 steps must leave won() false and one
  // more must turn it true.
  battle.step(74);
  EXPECT_FALSE(battle.won());
  battle.step();
  EXPECT_TRUE(battle.won());
  EXPECT_THAT(battle.sounds(), Contains("sound_battlewonlost"));
  battle.check_scene();

  battle.step(74);
  EXPECT_FALSE(curtain_closing(battle));
  // By now the curtain is closing and the song is silent, but the room has not changed yet. The
  // single step below makes the change and sets returningtomap with it.
  battle.step(90);
  EXPECT_TRUE(curtain_closing(battle));
  EXPECT_EQ(gain_of(battle, sound_battlesong2), 0);
  EXPECT_FALSE(battle.globals.returningtomap);
  battle.step();
  EXPECT_EQ(battle.room_id(), RoomId::rm_island2);
  EXPECT_TRUE(battle.globals.returningtomap);
  EXPECT_EQ(battle.audio.voice_of(sound_battlesong2), Voice::kNone);
}

TEST(BattleFlow, ATieGoesToTheHomeClan) {
  for (const bool defending : {true, false}) {
    StagedBattle battle({.player = kOneSlime, .foe = kOneSlime, .defending = defending});
    battle.begin();
    // Both sides lose their hit points before a step is taken, so neither is the first to fall.
    slay(battle, Clan::kGreen);
    slay(battle, Clan::kRed);
    ASSERT_TRUE(battle.fight_to_verdict());
    EXPECT_EQ(battle.won(), defending);
  }
}

TEST(BattleFlow, AnAttackerThatHasAlreadyMarchedOutHasStillWon) {
  for (const bool defending : {true, false}) {
    StagedBattle battle({.player = kOneSlime, .foe = kOneSlime, .defending = defending});
    const Clan attacker = defending ? Clan::kRed : Clan::kGreen;
    battle.begin();
    slay(battle, defending ? Clan::kGreen : Clan::kRed);
    // From x 100 the attacker leaves the field before the verdict. The assertion on on_field()
    // proves that it did; otherwise this would be an ordinary victory.
    battle.room.all<Unit>(attacker).first()->x = 100;
    ASSERT_TRUE(battle.fight_to_verdict());
    ASSERT_FALSE(on_field(battle, attacker));
    // The attacker wins in both rounds, which is a victory for the player just when the player is
    // not defending.
    EXPECT_EQ(battle.won(), !defending);
  }
}

}  // namespace
}  // namespace oozeholm
