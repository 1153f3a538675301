// What a Large Conquest island costs: to generate, and to run once the rival clans have grown.
#include <benchmark/benchmark.h>

#include "map/endings/outcome.h"
#include "scenes.h"
#include "support/conquest_game.h"
#include "support/saved_islands.h"
#include "towns/buildings/building.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

void entering_a_large_island(benchmark::State& state) {
  const TempDir files;
  ConquestGame game(files, {.islandsize = 4, .totalfactions = 4});
  std::uint32_t seed = 0;
  for (auto _ : state) {
    // Each iteration generates another island, yet every run of the benchmark goes through the
    // same seeds, 1 to 30.
    game.random.reseed(++seed);
    game.enter_afresh(RoomId::rm_randomisland);
    game.step(3);
  }
}

void a_minute_after_half_an_hour(benchmark::State& state) {
  const TempDir files;
  skip_tutorials(files);
  ConquestGame game(files, {4, 4, static_cast<std::uint32_t>(state.range())});
  // Stands before the timed loop, so the half hour of growth is not measured. The iterations then
  // share this game, and each minute continues from the one before.
  let_the_rivals_grow_for_half_an_hour(game);

  for (auto _ : state) run_a_minute(game);

  // A map that stopped on the way would make the minutes look cheap, so the result is dropped with
  // an error.
  if (!map_running(game) || battle_pending(game) || outcome(game) != Outcome::kOpen) {
    return state.SkipWithError("the map has stopped");
  }
  state.counters["buildings"] = game.room.all<Building>().count();
  // The rate multiplies 60 by the iterations and divides by the time taken, giving game seconds
  // per real second.
  state.counters["game_seconds"] = {60, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(entering_a_large_island)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(a_minute_after_half_an_hour)
    ->ArgName("seed")
    ->DenseRange(1, 2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oozeholm
