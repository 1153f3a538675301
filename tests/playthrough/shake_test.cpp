#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "battle/begin.h"
#include "core/files.h"
#include "frontend/curtain.h"
#include "frontend/level_select/level_button.h"
#include "map/armies/pre_battle_menu.h"
#include "support/last_battle.h"
#include "support/monkey.h"
#include "support/saved_islands.h"
#include "towns/makers.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace oozeholm {
namespace {

std::uint32_t setting(const char* name, std::uint32_t usual) {
  const char* asked = std::getenv(name);
  return asked ? static_cast<std::uint32_t>(std::atoi(asked)) : usual;
}

/// One player's files, through three launches: a new island, whatever the menus lead to, and the
/// island continued.
void shake(Monkey& monkey, const TempDir& files, int level) {
  monkey.start_island(level);
  monkey.play(5000);
  const std::string saved = files.read(world_file_of(level));

  monkey.relaunch();
  monkey.play(1500);
  monkey.find_way_out();

  // The only help it gets: random taps in the menus may have started or forgotten another campaign
  // island, and this puts the first one back, so that the last launch has it to continue.
  if (!saved.empty() && level != kConquestLevel) files.write(world_file_of(level), saved);
  monkey.relaunch();
  tap_continue(monkey.game(), level);
  monkey.play(3000);
  monkey.find_way_out();
}

class ShakeTest : public testing::TestWithParam<int> {};

/// OOZEHOLM_SHAKE asks for more seeds on each island, and OOZEHOLM_SHAKE_FROM names the first.
TEST_P(ShakeTest, RandomTapsBreakNothingAndLeaveAWayOn) {
  const int level = GetParam();
  const std::uint32_t first = setting("OOZEHOLM_SHAKE_FROM", 1);
  std::map<RoomId, int> frames;
  int victories = 0;
  int defeats = 0;
  for (std::uint32_t seed = first; seed < first + setting("OOZEHOLM_SHAKE", 1); ++seed) {
    const TempDir files;
    if (seed % 2 == 1) {
      skip_tutorials(files);
    } else {
      files.write(kProgressFile, "[uptolevel]\nlevel=6\n");
    }
    Monkey monkey(files, seed * 10 + static_cast<std::uint32_t>(level));
    EXPECT_NO_THROW(shake(monkey, files, level)) << "seed " << seed;
    for (const auto& [room, count] : monkey.frames_by_room()) frames[room] += count;
    victories += monkey.victories();
    defeats += monkey.defeats();
  }
  for (const auto& [room, count] : frames) {
    std::cout << count << " frames in " << name_of(room) << "\n";
  }
  std::cout << victories << " victories and " << defeats << " defeats\n";
}

INSTANTIATE_TEST_SUITE_P(Islands, ShakeTest, testing::Values(1, 2, 3, 4, 5, 6, kConquestLevel),
                         [](const auto& each) {
                           return std::string(name_of(island_room(each.param)));
                         });

/// Enough for a march, a siege and the ending, with a monkey's dawdling.
constexpr int kFramesToWin = 30'000;

/// A campaign opened up to the level, with the second level's advice still to hear or heard. Once
/// it has been heard, every level is open.
void open_campaign_up_to(const TempDir& files, int level, bool advice_heard) {
  files.write(kProgressFile, "[uptolevel]\nlevel=" + std::to_string(level) +
                                 (advice_heard ? "\n[level2tutorial]\nlevel2t=0\n" : "\n"));
  files.write(kConquestAdviceFile, "[speechsave]\nspeech=1\n");
}

bool files_show_victory(const TempDir& files, int level) {
  if (level == kConquestLevel) {
    return files.read(kConquestWorldFile).empty() && files.read(kConquestSettingsFile).empty();
  }
  std::string opened = "level=" + std::to_string(level + 1);
  // Or it was open before.
  if (files.read(kProgressFile).find("level2t=0") != std::string::npos) opened = "level=";
  return files.read(kCampaignWorldFile).empty() &&
         files.read(kProgressFile).find(opened) != std::string::npos;
}

/// What a victory must leave behind, checked as soon as each should hold.
class VictoryWatch {
 public:
  VictoryWatch(Monkey& monkey, const TempDir& files, int level)
      : monkey_(monkey), files_(files), level_(level) {}

  void operator()() {
    const Game& game = monkey_.game();
    if (!won_ && monkey_.victories() > 0) {
      won_ = true;
      game.storage.finish_saving();
      EXPECT_TRUE(files_show_victory(files_, level_)) << "frame " << game.frame();
    }
    // The title screen can reset the progress, so only the first visit to the level select counts.
    if (won_ && !opened_ && game.room_id() == RoomId::rm_mainmenu) opened_ = true;
    if (won_ && !opened_ && game.room_id() == RoomId::rm_mainmenulevels && game.room.frame() > 1) {
      opened_ = true;
      const int next = level_ + 1;
      const auto is_next = [next](const LevelButton& each) { return each.level == next; };
      const LevelButton* button = game.room.all<LevelButton>().where(is_next).first();
      const bool last = level_ == kConquestLevel || level_ == kLastLevel;
      EXPECT_TRUE(last || (button && !button->levellocked)) << "level " << next << " stays locked";
    }
  }

 private:
  Monkey& monkey_;
  const TempDir& files_;
  const int level_;
  bool won_ = false;
  bool opened_ = false;
};

/// From one battle before the victory, on through that battle, the ending and the menus after it,
/// and into whatever they lead to. An island that it walks away from is continued.
bool shake_to_the_end(Monkey& monkey, const TempDir& files, int level) {
  constexpr int kMostStays = 3;
  monkey.watch = VictoryWatch(monkey, files, level);
  monkey.start_island(level);
  stage_last_battle(monkey.game());
  for (int stay = 0; stay < kMostStays && !monkey.victories() && !monkey.defeats(); ++stay) {
    if (stay > 0) {
      if (files.read(world_file_of(level)).empty()) break;
      monkey.relaunch();
      tap_continue(monkey.game(), level);
    }
    if (!monkey.play_to_menus(kFramesToWin)) monkey.find_way_out();
  }
  monkey.play(2000);
  monkey.find_way_out();
  return monkey.victories() > 0;
}

class ShakeToTheEndTest : public testing::TestWithParam<int> {};

/// The same settings as above. The short run's seed wins; a long run says how many did, as a random
/// player may also retreat, lose its king, or walk away from an island that is not saved.
TEST_P(ShakeToTheEndTest, RandomTapsWinTheLastBattleAndLeaveAWayOn) {
  const int level = GetParam();
  const std::uint32_t first = setting("OOZEHOLM_SHAKE_FROM", 1);
  const std::uint32_t seeds = setting("OOZEHOLM_SHAKE", 1);
  int wins = 0;
  int frames = 0;
  for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
    const TempDir files;
    open_campaign_up_to(files, level == kConquestLevel ? kLastLevel : level, seed % 2 == 1);
    Monkey monkey(files, seed * 10 + static_cast<std::uint32_t>(level));
    bool won = false;
    EXPECT_NO_THROW(won = shake_to_the_end(monkey, files, level)) << "seed " << seed;
    if (!std::getenv("OOZEHOLM_SHAKE")) {
      EXPECT_TRUE(won) << "seed " << seed;
    }
    wins += won ? 1 : 0;
    frames += monkey.frames_run();
  }
  std::cout << wins << " of " << seeds << " won, in " << frames << " frames\n";
}

INSTANTIATE_TEST_SUITE_P(Islands, ShakeToTheEndTest,
                         testing::Values(1, 2, 3, 4, 5, 6, kConquestLevel), [](const auto& each) {
                           return std::string(name_of(island_room(each.param)));
                         });

/// The files after every stretch of play.
std::vector<std::string> files_written(int level, std::uint32_t seed) {
  const TempDir files;
  skip_tutorials(files);
  Monkey monkey(files, seed);
  monkey.start_island(level);
  std::vector<std::string> written;
  for (int stretch = 0; stretch < 4; ++stretch) {
    monkey.play(1000);
    monkey.game().storage.finish_saving();
    written.push_back(files.read(world_file_of(level)) + files.read(kProgressFile) +
                      files.read(kConquestSettingsFile));
  }
  return written;
}

/// The progress after a staged last battle, its ending and the menus, and the frames that took.
std::string files_after_the_end(int level, std::uint32_t seed) {
  const TempDir files;
  open_campaign_up_to(files, level, false);
  Monkey monkey(files, seed);
  shake_to_the_end(monkey, files, level);
  monkey.game().storage.finish_saving();
  return files.read(kProgressFile) + files.read(kCampaignWorldFile) +
         std::to_string(monkey.frames_run());
}

TEST(Repeatability, TheSameClockAndTapsWriteTheSameFiles) {
  for (const int level : {3, kConquestLevel}) {
    const std::vector<std::string> written = files_written(level, 1);
    EXPECT_TRUE(written == files_written(level, 1)) << "level " << level;
    EXPECT_TRUE(written.front() != written.back()) << "nothing happened on level " << level;
  }
  const std::string ended = files_after_the_end(4, 1);
  EXPECT_EQ(ended, files_after_the_end(4, 1));
  EXPECT_NE(ended.find("level=5"), std::string::npos) << "level 4 is not won";
}

std::size_t bytes_in_use() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

/// Fifty rounds must leave no more behind than the first few, which fill the caches.
void expect_no_growth(TestGame& game, const std::function<void()>& round) {
  constexpr std::size_t kSlackBytes = 32 * 1024;
  const auto bytes_after = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) round();
    game.sounds();
    return bytes_in_use();
  };
  const std::size_t settled = bytes_after(5);
  EXPECT_LT(bytes_after(50), settled + kSlackBytes);
}

TEST(Memory, DoesNotGrowOverFiftyIslandEntries) {
  const TempDir files;
  skip_tutorials(files);
  TestGame game(files);
  begin_island(game, 2);
  save_now(game);
  expect_no_growth(game, [&] {
    game.enter_afresh(RoomId::rm_mainmenu);
    continue_island(game, 2);
  });
}

/// From the paused map to the battlefield and back, against a band that cannot win.
void win_a_skirmish(TestGame& game, Army& ours) {
  const RoomId island = game.room_id();
  ours.units = {{2, 2, 2, 2, 2, 2, 2, 0}};
  Army& theirs = make_army(game, ours.position(), Clan::kRed, {{2, 0, 0, 1, 1, 1, 0, 0}});
  open_pre_battle_menu(game, {.attacker = ours,
                              .defender = theirs,
                              .place = {},
                              .attacking = {ours.clan, ours.units, {}},
                              .defending = {theirs.clan, theirs.units, {}},
                              .spot = ours.position()});
  game.room.first<PreBattleMenu>()->arm(PreBattleMenu::kEnterBattle, 1);
  ASSERT_TRUE(game.step_until([&] { return game.room.exists<BeginButton>(); }, 2));
  BeginButton& begin = *game.room.first<BeginButton>();
  ASSERT_TRUE(game.step_until([&] { return begin.buttonpress; }, 100));
  game.tap(begin);
  ASSERT_TRUE(game.step_until([&] { return game.room_id() == island; }, 5000));
  game.step(kCurtainFrames);
}

TEST(Memory, DoesNotGrowOverFiftyBattles) {
  const TempDir files;
  skip_tutorials(files);
  TestGame game(files);
  begin_island(game, 2);
  const auto in_play = [](const Army& army) { return army.on_island(); };
  const Handle<Army> ours = game.room.all<Army>(Clan::kGreen).where(in_play).first();
  expect_no_growth(game, [&] {
    ASSERT_TRUE(ours);
    win_a_skirmish(game, *ours);
  });
}

}  // namespace
}  // namespace oozeholm
