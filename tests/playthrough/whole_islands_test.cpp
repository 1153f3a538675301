#include <gtest/gtest.h>

#include "map/controller/map_controller.h"
#include "support/player/player.h"

namespace oozeholm {
namespace {

// The sanitizers slow the game down some fifteen times.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelsPlayed = 3;
constexpr int kSizesPlayed = 1;
#else
constexpr int kLevelsPlayed = kLastLevel;
constexpr int kSizesPlayed = 4;
#endif

/// Any island can be lost by bad luck. A person would try again, and so does the player.
constexpr int kAttempts = 4;
/// Armies are on the march by then, and no island after the first has been decided.
constexpr int kFramesBeforeQuitting = 3 * kFramesPerMinute;

/// One player's files, and the game that is running on them.
class Playthrough : public testing::Test {
 protected:
  Player& launch() {
    player_.reset();
    game.emplace(files, ++clock_);
    return player_.emplace(*game);
  }

  /// Begins the island, quits in the thick of play, launches again, continues and plays it out.
  bool wins(const std::function<void(Player&)>& start, void (Player::*resume)()) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      start(launch());
      Stay stay = player_->play(kFramesBeforeQuitting);
      // The first visit to level 2 is still a lesson, and is not stored. Its next visit is.
      if (stay.outcome == Outcome::kOpen && !stored()) {
        player_->leave_island();
        start(*player_);
        stay = player_->play(kFramesBeforeQuitting);
      }
      if (stay.outcome == Outcome::kOpen) {
        EXPECT_TRUE(stored());
        const RoomId island = game->room_id();
        player_->leave_island();
        (launch().*resume)();
        EXPECT_EQ(game->room_id(), island);
        stay = player_->play();
      }
      if (stay.outcome == Outcome::kWon) return true;
    }
    return false;
  }

  bool stored() const { return game->room.first<MapController>()->dosave; }

  TempDir files;
  std::optional<TestGame> game;

 private:
  std::optional<Player> player_;
  std::uint32_t clock_ = 0;
};

TEST_F(Playthrough, TheCampaignIsWonFromEmptyStorageWithAContinueOnEveryLevelButTheFirst) {
  Player& newcomer = launch();
  newcomer.start_level(kTutorialLevel);
  ASSERT_EQ(newcomer.play().outcome, Outcome::kWon);
  for (int level = 2; level <= kLevelsPlayed; ++level) {
    const auto start = [level](Player& player) { player.start_level(level); };
    ASSERT_TRUE(wins(start, &Player::continue_campaign)) << "level " << level;
  }
  launch();
  for (int level = 1; level <= kLevelsPlayed; ++level) {
    EXPECT_TRUE(game->globals.progress.star(level, stars_offered(level))) << "level " << level;
  }
}

class ConquestPlaythrough : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(ConquestPlaythrough, IsWonWithAContinueOnTheWay) {
  const auto start = [](Player& player) { player.start_conquest(GetParam(), 1); };
  EXPECT_TRUE(wins(start, &Player::continue_conquest));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConquestPlaythrough, testing::Range(1, kSizesPlayed + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace oozeholm
