// What the autosave costs the frame in which it falls. A frame lasts 33 ms.
#include <benchmark/benchmark.h>

#include "persistence/world_file.h"
#include "support/saved_islands.h"

namespace oozeholm {
namespace {

/// No island holds more: every tree is cut, and every plot has a market, whose record is the
/// longest.
struct FullestIsland {
  explicit FullestIsland(int level) {
    game.globals.islandsize = game.globals.totalfactions = 4;
    game.enter_afresh(island_room(level));
    for (Tree& tree : game.room.all<Tree>()) fell(game, tree);
    run_to_restore(game);
    for (PlotIcon& plot : game.room.all<PlotIcon>()) {
      make_finished_building(game, plot, BuildingKind::kMarket);
    }
  }

  TempDir files;
  TestGame game{files};
};

void building_the_fullest_save(benchmark::State& state, int level) {
  FullestIsland island(level);
  for (auto _ : state) benchmark::DoNotOptimize(world_as_text(island.game));
  state.counters["bytes"] = static_cast<double>(world_as_text(island.game).size());
}

/// On a thread of its own in the game.
void flushing_the_fullest_save(benchmark::State& state) {
  FullestIsland island(kConquestLevel);
  const std::string text = world_as_text(island.game);
  for (auto _ : state) {
    island.game.storage.save_in_background("world.ini", text);
    island.game.storage.finish_saving();
  }
}

BENCHMARK_CAPTURE(building_the_fullest_save, level_4, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(building_the_fullest_save, large_conquest, kConquestLevel)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(flushing_the_fullest_save)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oozeholm
