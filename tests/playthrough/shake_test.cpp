#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "battle/begin.h"
#include "core/files.h"
#include "frontend/curtain.h"
#include "map/armies/pre_battle_menu.h"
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
  }
  for (const auto& [room, count] : frames) {
    std::cout << count << " frames in " << name_of(room) << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Islands, ShakeTest, testing::Values(1, 2, 3, 4, 5, 6, kConquestLevel),
                         [](const auto& each) {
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

TEST(Repeatability, TheSameClockAndTapsWriteTheSameFiles) {
  for (const int level : {3, kConquestLevel}) {
    const std::vector<std::string> written = files_written(level, 1);
    EXPECT_TRUE(written == files_written(level, 1)) << "level " << level;
    EXPECT_TRUE(written.front() != written.back()) << "nothing happened on level " << level;
  }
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
  ours.units = {{2, 2, 2, 2, 2, 2, 2}};
  Army& theirs = make_army(game, ours.position(), Clan::kRed, {{2, 0, 0, 1, 1, 1}});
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
