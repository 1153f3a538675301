/*
 * Checks on levels 2 to 6 that an idle player meets no battle for a set time, and then meets one
 * within thirty minutes of map time. Each level is a separate case with its own files and a fresh
 * entry. The opening speech has to be finished before the peace is timed.
 */
#include <gtest/gtest.h>

#include "map/advice/speech_menu.h"
#include "map/endings/outcome.h"
#include "map/hud/map_buttons.h"
#include "support/saved_islands.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

constexpr int kMinute = 60 * kFramesPerSecond;

struct Expectation {
  int level;
  int minutes_of_peace;
};

class IdlePlayer : public testing::TestWithParam<Expectation> {};

TEST_P(IdlePlayer, IsLeftInPeaceAtFirstAndThenAttacked) {
  const auto [level, minutes_of_peace] = GetParam();
  const TempDir files;
  skip_tutorials(files);
  TestGame game(files);
  game.enter_afresh(island_room(level));
  ASSERT_TRUE(game.step_until([&] { return game.room.exists<SpeechMenu>(); }, kMinute));
  game.room.first<SpeechMenu>()->finish(game);
  run_map(game);

  const auto players = [](const Town& town) { return town.owner == Clan::kGreen; };
  const auto towns = [&] { return game.room.all<Town>().where(players).count(); };
  const int towns_at_first = towns();
  const auto attacked = [&] { return battle_pending(game); };
  // Stops one frame short of the peace: on level 3, one minute less a frame.
  ASSERT_FALSE(game.step_until(attacked, minutes_of_peace * kMinute - 1));
  EXPECT_EQ(towns(), towns_at_first);

  // Covers the rest of the thirty minutes: 20 more on level 2, 29 more on level 3.
  EXPECT_TRUE(game.step_until(attacked, (30 - minutes_of_peace) * kMinute));
  EXPECT_EQ(outcome(game), Outcome::kOpen);
  game.check_scene();
}

INSTANTIATE_TEST_SUITE_P(Campaign, IdlePlayer,
                         testing::Values(Expectation{2, 10}, Expectation{3, 1}, Expectation{4, 5},
                                         Expectation{5, 5}, Expectation{6, 5}),
                         [](const auto& each) {
                           return "Level" + std::to_string(each.param.level);
                         });

}  // namespace
}  // namespace oozeholm
