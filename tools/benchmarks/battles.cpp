// What the rules of the largest battles cost, from Begin to the banner. A frame lasts 33 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "battle/result_banner.h"
#include "scenes.h"

namespace oozeholm {
namespace {

using enum UnitKind;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Every run plays the same battle, so each frame is rated by its fastest run: what is slow in all
/// of them is the game's doing, and not that of a busy machine.
void fight(benchmark::State& state, const BattlePlan& plan) {
  std::vector<double> frames;
  for (auto _ : state) {
    StagedBattle battle(plan);
    battle.begin();
    for (std::size_t frame = 0; !battle.room.exists<ResultBanner>(); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      battle.step();
      const double taken = Milliseconds(std::chrono::steady_clock::now() - start).count();
      if (frame == frames.size()) frames.push_back(taken);
      frames[frame] = std::min(frames[frame], taken);
    }
  }
  const auto count = static_cast<double>(frames.size());
  state.counters["frames"] = count;
  state.counters["mean_frame_ms"] = std::reduce(frames.begin(), frames.end()) / count;
  state.counters["worst_frame_ms"] = std::ranges::max(frames);
}

void melee_of_99_against_99(benchmark::State& state) {
  const UnitCounts melee = army({{kSlime, 33}, {kMedium, 33}, {kHeavy, 33}});
  fight(state, {.player = melee, .foe = melee});
}

void largest_siege(benchmark::State& state) { fight(state, largest_siege_plan()); }

void siege_of_99_archers_against_99(benchmark::State& state) {
  const UnitCounts archers = army({{kArcher, 99}, {kKing, 1}});
  fight(state, {.player = archers, .foe = archers, .watchtower = 2, .gatewall = 1});
}

BENCHMARK(melee_of_99_against_99)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(largest_siege)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(siege_of_99_archers_against_99)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oozeholm
