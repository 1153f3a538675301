// From the menus to a real island, into a real battle and out again by every way there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/begin.h"
#include "battle/controller.h"
#include "core/files.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/level_select/level_button.h"
#include "map/armies/pre_battle_menu.h"
#include "map/endings/outcome.h"
#include "support/saved_islands.h"
#include "support/staged_battle.h"

namespace oozeholm {
namespace {

using Clan::kGreen, Clan::kGrey;
using enum UnitKind;

// Places in the view for buttons that are tapped by position. kYes answers the question that comes
// up on leaving a battle or the island.
constexpr Point kStart{600, 320};
constexpr Point kYes{716, 405};
constexpr int kPatienceFrames = 9000;
constexpr int kMenuSlideFrames = 32;
constexpr int kAutosaveFrames = 150;

/// Runs the frames itself, to listen to each of them as the loudspeaker would.
class BattleTrip : public testing::Test {
 protected:
  // Writes to the directory and hands it on, so that it can stand in the initialiser of game: the
  // tutorials are then marked as skipped before the game is constructed.
  static const TempDir& after_tutorials(const TempDir& files) {
    skip_tutorials(files);
    return files;
  }

  void SetUp() override {
    run(2);
    tap(kStart);
    await("obj_main_menu_levelselect");
    run(2);
    const auto second = [](const LevelButton& button) { return button.level == 2; };
    // The level button takes two taps and is looked up anew for each of them.
    for (int taps = 0; taps < 2; ++taps) tap(*game.room.all<LevelButton>().where(second).first());
    await("obj_speechmenu");
    while (find("obj_speechmenu")) tap_when_there("obj_speechmenu");
    ours = game.room.all<Army>(kGreen).first();
    camp = game.room.all<Camp>().nearest(ours->position());
    garrison = game.room.all<Army>(kGrey).nearest(camp->position());
  }

  void run(int frames = 1) {
    while (frames-- > 0) {
      game.run_frame();
      for (const SoundCommand& command : game.audio.take_commands()) listen(command);
      // A song that runs out is not reported by a pause command, so the audio is asked about each
      // one after the frame's commands are heard. What is left must be one song at most, even
      // while rooms change.
      std::erase_if(songs, [this](const auto& song) { return !game.audio.playing(song.first); });
      ASSERT_LE(songs.size(), 1) << "in " << name_of(game.room_id());
    }
  }
  void listen(const SoundCommand& command) {
    if (command.sound->group != SoundGroup::kMusic) return;
    if (command.action == SoundCommand::kPause) songs.erase(command.voice);
    if (command.action == SoundCommand::kStart || command.action == SoundCommand::kResume) {
      songs[command.voice] = command.sound;
    }
  }
  std::string_view song() const { return songs.empty() ? "" : songs.begin()->second->name; }

  Instance* find(std::string_view type) {
    const auto named = [type](const Instance& each) { return each.type_name() == type; };
    return game.room.all<Instance>().where(named).first();
  }
  // Looks before it runs, so something already present costs no frames. It throws when its
  // patience ends, so callers can use the reference without a check.
  Instance& await(std::string_view type) {
    for (int frame = 0; frame < kPatienceFrames; frame += 10) {
      if (Instance* found = find(type)) return *found;
      run(10);
    }
    throw std::runtime_error(std::string(type) + " never came");
  }
  // A frame runs between press and release, so that the game sees the two as separate events, and
  // another one lets it act on the release.
  void tap(Point at) {
    game.pointer.report_press(at);
    run();
    game.pointer.report_release();
    run();
  }
  void tap(const Instance& target) { tap(target.box().centre() - game.room.view()); }
  void tap_when_there(std::string_view type) { tap(await(type)); }

  // Leaves the meeting pending with the menu open. The frames at the end give an autosave time to
  // come, so that tests can tell whether one was made in the meantime.
  void meet_camp(const UnitCounts& units) {
    ours->units = units;
    ASSERT_TRUE(ours->march_to(game, camp->doorstep()));
    tap_when_there("obj_map_playbutton");
    await("obj_prebattlemenu");
    run(kAutosaveFrames);
  }
  void begin_battle() {
    tap_when_there("obj_prebattlefight");
    await("HUD_control_battle");
    run(kWalkInFrames);
    tap(BeginButton::kPlace);
    run(kMenuSlideFrames);
    EXPECT_EQ(game.room_id(), RoomId::rm_greyslimehome);
    EXPECT_TRUE(song().starts_with("sound_battlesong")) << song();
  }
  void leave_battle_by(std::string_view button) {
    tap_when_there("obj_battle_pausebutton");
    run(kMenuSlideFrames);
    tap_when_there(button);
    tap(kYes);
  }
  // Waits until the curtain is done as well. By then the battle's result is settled and the map
  // rests paused.
  void return_to_island() {
    await("HUD_control_map");
    run(kCurtainFrames);
    EXPECT_TRUE(map_paused(game));
    EXPECT_FALSE(battle_pending(game) || curtain_closing(game) || curtain_opening(game));
  }
  void expect_level_select() {
    await("HUD_control_main_menu_levels");
    run(kCurtainFrames);
    EXPECT_EQ(song(), sound_mainmenumusic.name);
    EXPECT_FALSE(game.globals.returningtomap || game.globals.returningtomenulevels);
  }
  /// With the king's last words, which say how he was lost.
  void expect_defeat(std::string_view words) {
    EXPECT_EQ(outcome(game), Outcome::kLost);
    await("obj_level_failed_button");
    const std::vector<std::string> texts = game.texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
      return text.find(words) != std::string::npos;
    })) << words;
    tap_when_there("obj_level_failed_button");
    expect_level_select();
    EXPECT_EQ(game.globals.progress.stars_collected(2), 0);
  }
  // Saving may still be under way, so it is finished first. Otherwise the file could hold an older
  // state than the game has handed over.
  std::string stored_island() {
    game.storage.finish_saving();
    return files.read(kCampaignWorldFile);
  }

  TempDir files;
  TestGame game{after_tutorials(files)};
  std::map<Voice, const Sound*> songs;  ///< Those that are neither paused nor over.
  Handle<Army> ours;
  Handle<Army> garrison;
  Handle<Camp> camp;
};

TEST_F(BattleTrip, AVictoryFellsTheCampAndTheMapSongGoesOnWhereItRested) {
  meet_camp(army({{kHeavy, 70}}));
  const Voice map_song = game.room.first<MapController>()->music.voice();
  const double gain = game.audio.gain(map_song);
  begin_battle();
  const double rested_at = game.audio.position(map_song);
  ASSERT_GT(rested_at, 0);
  return_to_island();

  EXPECT_TRUE(songs.contains(map_song));
  // The song goes on from where it stood when the battle began, neither from its start nor as if
  // it had played on unheard. The way back gives it about 3 seconds, with half a second of leeway.
  EXPECT_NEAR(game.audio.position(map_song), rested_at + 3, 0.5);
  EXPECT_EQ(game.audio.gain(map_song), gain);
  EXPECT_TRUE(ours && !garrison && camp->falling());
  EXPECT_FALSE(game.room.exists<CameraLock>() || game.globals.dontdeselect);
}

TEST_F(BattleTrip, ASongThatEndsBehindTheCurtainIsFollowedOnlyAfterTheBattle) {
  meet_camp(army({{kHeavy, 70}}));
  const auto [voice, ending] = *songs.begin();
  // Stops two seconds before the song ends. With a song of 120 seconds that stands at 30, the map
  // runs for another 88.
  run(static_cast<int>((ending->seconds - game.audio.position(voice) - 2) * kFramesPerSecond));
  tap_when_there("obj_prebattlefight");
  run(kCurtainFrames - 10);
  // The last two seconds have run out behind the curtain. A new map song started now would play
  // into the battle, so there has to be silence.
  EXPECT_EQ(song(), "");
  await("HUD_control_battle");
  run(kWalkInFrames);
  tap(BeginButton::kPlace);
  return_to_island();
  EXPECT_TRUE(song().starts_with("sound_mapsong") && song() != ending->name) << song();
}

TEST_F(BattleTrip, AWithdrawalCostsNothingAndARetreatCostsTheArmy) {
  const UnitCounts units = army({{kSlime, 20}});
  meet_camp(units);
  tap_when_there("obj_prebattlewithdraw");
  tap_when_there("obj_map_playbutton");
  run(kAutosaveFrames);
  ASSERT_FALSE(battle_pending(game));
  EXPECT_EQ(ours->size(), army_size(units));

  tap_when_there("obj_map_pausebutton");
  meet_camp(units);
  const int armies = game.globals.currentarmycount[kGreen];
  begin_battle();
  leave_battle_by("obj_battle_backtomapbutton");
  return_to_island();
  EXPECT_TRUE(!ours && garrison && camp->stands());
  // The retreat removes the army from the clan's count as well as from the map. The king was not
  // in it, so the island is still open.
  EXPECT_EQ(game.globals.currentarmycount[kGreen], armies - 1);
  EXPECT_EQ(outcome(game), Outcome::kOpen);

  tap_when_there("obj_map_homebutton");
  tap(kYes);
  expect_level_select();
}

TEST_F(BattleTrip, ARetreatWithTheKingLosesTheIsland) {
  meet_camp(army({{kSlime, 20}, {kKing, 1}}));
  begin_battle();
  leave_battle_by("obj_battle_backtomapbutton");
  return_to_island();
  expect_defeat("leaves the field");
}

TEST_F(BattleTrip, TheKingsFallLosesTheIslandButNotItsSave) {
  run(kAutosaveFrames);
  garrison->units = army({{kHeavy, 40}});
  meet_camp(army({{kKing, 1}}));
  // Read while the meeting is pending. The same text afterwards shows that neither the battle nor
  // the defeat has reached the file, although an autosave had time to run.
  const std::string before = stored_island();
  ASSERT_FALSE(before.empty());
  begin_battle();
  return_to_island();
  run(kAutosaveFrames);
  expect_defeat("a puddle");
  EXPECT_EQ(stored_island(), before);
}

TEST_F(BattleTrip, LeavingForTheMenusStoresNothingOfTheBattle) {
  run(kAutosaveFrames);
  meet_camp(army({{kSlime, 20}, {kKing, 1}}));
  // The reference for the comparison at the end. It must not be empty, or two missing saves would
  // count as equal.
  const std::string before = stored_island();
  ASSERT_FALSE(before.empty());
  begin_battle();
  leave_battle_by("obj_battle_mainmenubutton");
  expect_level_select();
  EXPECT_EQ(stored_island(), before);
}

}  // namespace
}  // namespace oozeholm
