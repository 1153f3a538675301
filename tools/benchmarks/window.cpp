// What the player waits for in the real window: the launch, a room's first picture, and a frame.
#include "desktop/window.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>

#include "battle/result_banner.h"
#include "desktop/assets.h"
#include "desktop/frame_pacer.h"
#include "desktop/loudspeaker.h"
#include "scenes.h"
#include "support/conquest_game.h"
#include "support/saved_islands.h"

namespace oozeholm {
namespace {

using Clock = FramePacer::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Runs and shows frames until `direct`, which may move the view, says that the scene is over.
void film(benchmark::State& state, TestGame& game, const std::function<bool()>& direct) {
  Window window(find_assets(), false);
  // The first picture is drawn behind the curtain, and counts as part of entering the room.
  window.show(game.draw());
  std::vector<double> frames;
  for (auto _ : state) {
    // The view is set before the frame that it applies to, outside the measured time. The scene
    // must last at least one frame, since the mean and the maximum below need a value.
    while (direct()) {
      const auto start = Clock::now();
      game.step();
      window.show(game.draw());
      frames.push_back(Milliseconds(Clock::now() - start).count());
    }
  }
  const auto is_late = [](double taken) { return Milliseconds(taken) > FramePacer::kFrame; };
  const auto count = static_cast<double>(frames.size());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = count;
  state.counters["late_frames"] = static_cast<double>(std::ranges::count_if(frames, is_late));
  state.counters["mean_frame_ms"] = std::reduce(frames.begin(), frames.end()) / count;
  state.counters["worst_frame_ms"] = std::ranges::max(frames);
  // Linux gives this in kilobytes. It is the peak of the whole process, so benchmarks that ran
  // earlier count too.
  state.counters["peak_resident_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Back and forth between 0 and `span`.
double sweep(int frame, double speed, double span) {
  // With speed 4 and span 900, frame 0 gives 900, frame 225 gives 0 and frame 450 gives 900 again.
  return std::abs(std::fmod(frame * speed, 2 * span) - span);
}

void window_launch(benchmark::State& state) {
  // Everything is built inside the loop, so taking it down again is part of the time as well.
  for (auto _ : state) {
    const TempDir files;
    Window window(find_assets(), false);
    const Loudspeaker loudspeaker(find_assets() / "audio");
    window.show(TestGame(files).draw());
  }
}

void window_siege(benchmark::State& state) {
  StagedBattle battle(largest_siege_plan());
  battle.begin();
  film(state, battle, [&] {
    // The view slides between x 500 and 1400, four pixels a frame.
    battle.room.set_view({500 + sweep(battle.frame(), 4, 900), 290});
    return !battle.room.exists<ResultBanner>();
  });
}

void window_late_large_island(benchmark::State& state) {
  const TempDir files;
  // The half hour below needs an island that opens without advice, so this comes before the game
  // is built on the folder.
  skip_tutorials(files);
  ConquestGame game(files, {.islandsize = 4, .totalfactions = 4});
  let_the_rivals_grow_for_half_an_hour(game);
  const int end = game.frame() + kFramesPerMinute / 2;
  const auto look_around = [&] {
    // A round trip takes 280 frames across and about 623 down, so the view keeps crossing new
    // parts of the island.
    game.room.set_view({sweep(game.frame(), 12, 1680), sweep(game.frame(), 7, 2180)});
    return game.frame() < end;
  };
  // Called for the view alone: film draws its first picture before it asks for a direction.
  look_around();
  film(state, game, look_around);
}

void window_entering(benchmark::State& state) {
  const auto room = static_cast<RoomId>(state.range());
  state.SetLabel(std::string(name_of(room)));
  StagedBattle game(largest_siege_plan());
  game.globals.islandsize = 4;
  Window window(find_assets(), false);
  // An empty picture goes first, so that the window's first showing is not charged to a room.
  window.show({});
  for (auto _ : state) {
    game.enter_afresh(room);
    window.show(game.draw());
  }
}

void once(benchmark::internal::Benchmark* run) {
  // A filmed scene is over after one run and cannot be repeated. Real time also counts the waits
  // in which the processor is idle.
  run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(window_launch)->Apply(once);
BENCHMARK(window_siege)->Apply(once);
BENCHMARK(window_late_large_island)->Apply(once);
BENCHMARK(window_entering)
    ->DenseRange(0, static_cast<int>(RoomId::rm_yellowslimehome))
    ->Apply(once);

}  // namespace
}  // namespace oozeholm
