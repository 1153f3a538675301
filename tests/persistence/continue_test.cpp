// The real islands, saved in the thick of play and continued from the title screen.
#include <gmock/gmock.h>

#include <algorithm>

#include "map/hud/map_buttons.h"
#include "support/saved_islands.h"
#include "support/small_island.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

using testing::IsEmpty;
using State = std::multiset<std::string>;

struct IslandChoice {
  int level;
  // Stays 0 for a campaign level, whose name then leaves it out.
  int conquest_size = 0;
};

// GoogleTest needs a different name for each case, and the level alone would give all four
// Conquest islands the same one. The fourth size becomes "Conquest4", and level 4 becomes
// "Level4".
std::string name_of_choice(const testing::TestParamInfo<IslandChoice>& test) {
  const auto [level, size] = test.param;
  return level == kConquestLevel ? "Conquest" + std::to_string(size)
                                 : "Level" + std::to_string(level);
}

// Repeats count: a line that is there three times in one and twice in the other is returned once.
// The difference needs sorted input, which a multiset gives.
std::vector<std::string> only_in(const State& one, const State& other) {
  std::vector<std::string> lines;
  std::ranges::set_difference(one, other, std::back_inserter(lines));
  return lines;
}

// Workers still wanted and those on their way. It comes to 0 once every place has its workers.
int workers_asked_for(const Game& game, Clan clan) {
  int asked = 0;
  for (const Workplace& place : game.room.all<Workplace>()) {
    if (place.owner == clan) asked += place.workerrequest + place.slimeworkersonroute;
  }
  return asked;
}

class ContinueTest : public testing::TestWithParam<IslandChoice> {};

TEST_P(ContinueTest, NothingIsAddedOrLostAndWorkGoesOn) {
  const auto [level, conquest_size] = GetParam();
  const TempDir files;
  skip_tutorials(files);
  // Held in an optional because emplace() destroys the old game before it builds the next one on
  // the same folder.
  std::optional<TestGame> game(std::in_place, files, 7);
  begin_island(*game, level, conquest_size);
  play_busily(*game, 3000);
  ASSERT_TRUE(game->room.exists<Stump>());
  const State before = lasting_state(*game);

  // Both rounds are compared with the state before the first save, so a small loss that adds up
  // from one save to the next is found too.
  for (const std::uint32_t clock : {8u, 9u}) {
    save_now(*game);
    game.emplace(files, clock);
    continue_island(*game, level);
    const State after = lasting_state(*game);
    ASSERT_THAT(only_in(before, after), IsEmpty())
        << testing::PrintToString(only_in(after, before));
    ASSERT_THAT(only_in(after, before), IsEmpty());
  }

  game->step(90);
  EXPECT_TRUE(map_paused(*game));
  EXPECT_FALSE(game->globals.dontdeselect);
  game->check_scene();
  // Without open requests the wait below would be over at once and prove nothing.
  ASSERT_GT(workers_asked_for(*game, Clan::kGreen), 0);
  // A battle would stop the map.
  for (Army& army : game->room.all<Army>()) {
    if (army.on_island() && army.clan != Clan::kGreen) remove_army(*game, army);
  }
  run_map(*game);
  EXPECT_TRUE(game->step_until(
      [&] {
        return workers_asked_for(*game, Clan::kGreen) + workers_asked_for(*game, Clan::kGrey) == 0;
      },
      900));
  for (const Town& town : game->room.all<Town>()) {
    EXPECT_EQ(accounting_fault(*game, town), "") << "territory " << town.linkedtotown;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryIsland, ContinueTest,
                         testing::Values(IslandChoice{2}, IslandChoice{3}, IslandChoice{4},
                                         IslandChoice{5}, IslandChoice{6},
                                         IslandChoice{kConquestLevel, 1},
                                         IslandChoice{kConquestLevel, 2},
                                         IslandChoice{kConquestLevel, 3},
                                         IslandChoice{kConquestLevel, 4}),
                         name_of_choice);

}  // namespace
}  // namespace oozeholm
