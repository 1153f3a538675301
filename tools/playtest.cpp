// Has the test player play islands on several seeds, and prints how it fared.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <future>

#include "frontend/progress_file.h"
#include "support/player/player.h"

namespace oozeholm {
namespace {

// Runs a batch of games on worker threads and prints a table with one row per run. main turns the
// options into venues and hands them one at a time to report_on, which starts a thread for each
// seed and collects the results in seed order. Each thread goes through play_once, which has its
// own directory, game and player, so runs share no saved progress. An exception in a run becomes
// its row's text and makes the exit status a failure, while a lost or unfinished game does not.
constexpr int kMostRivals = 3;

struct Settings {
  std::vector<int> levels;
  std::vector<int> sizes;
  int seeds = 5;
  int seconds_between_rounds = 5;
  int minutes = 60;
  bool hurry = false;
};

/// A campaign level, or a Conquest island of a size.
struct Venue {
  int level = kConquestLevel;
  // Zero means a campaign level. When a size is set, level keeps kConquestLevel, which makes
  // stars_of return an empty string.
  int size = 0;

  std::string name() const {
    return size > 0 ? "size " + std::to_string(size) : "level " + std::to_string(level);
  }
};

// Saves through a short-lived game on the same directory, so this has to run before the game that
// will be played is built there.
void open_campaign_up_to(const TempDir& files, int level) {
  TestGame game(files);
  game.globals.progress.uptolevel = level;
  game.globals.progress.level2tutorial = level <= 2;
  write_progress_file(game);
}

std::string stars_of(const Game& game, int level) {
  std::string stars;
  // Goals count from 1, so with three offered and the second missed the result is "*-*".
  for (int goal = 1; level != kConquestLevel && goal <= stars_offered(level); ++goal) {
    stars += game.globals.progress.star(level, goal) ? '*' : '-';
  }
  return stars;
}

const char* word_for(Outcome outcome) {
  if (outcome == Outcome::kOpen) return "open";
  return outcome == Outcome::kWon ? "won" : "lost";
}

struct Run {
  Stay stay;
  std::string stars;
};

Run play_once(const Settings& settings, Venue venue, int seed) {
  const TempDir files;
  if (venue.size == 0) open_campaign_up_to(files, venue.level);
  TestGame game(files, static_cast<std::uint32_t>(seed));
  // Each battle at home seeds the numbers anew, as it does from the wall clock.
  game.clock_runs = true;
  Player player(game, settings.seconds_between_rounds * kFramesPerSecond);
  player.wants_stars = !settings.hurry;
  if (venue.size > 0) {
    // Sizes 1 to 3 get as many rivals as their number, and size 4 is held to 3.
    player.start_conquest(venue.size, std::min(venue.size, kMostRivals));
  } else {
    player.start_level(venue.level);
  }
  const Stay stay = player.play(settings.minutes * kFramesPerMinute);
  return {stay, stars_of(game, venue.level)};
}

/// False if a run broke down.
bool report_on(const Settings& settings, Venue venue) {
  std::vector<std::future<Run>> runs;
  for (int seed = 1; seed <= settings.seeds; ++seed) {
    runs.push_back(std::async(std::launch::async, play_once, settings, venue, seed));
  }
  bool sound = true;
  int seed = 0;
  // Waiting in seed order keeps the rows sorted even when a later seed finishes first.
  for (std::future<Run>& run : runs) {
    std::printf("%-8s %4d  ", venue.name().c_str(), ++seed);
    try {
      // An exception thrown on the run's thread is rethrown here by get.
      const auto [stay, stars] = run.get();
      std::printf("%-6s %-5s %7d %7d %8d\n", word_for(stay.outcome), stars.c_str(),
                  stay.frames / kFramesPerMinute, stay.battles, stay.defences);
    } catch (const std::exception& error) {
      std::printf("%s\n", error.what());
      sound = false;
    }
    std::fflush(stdout);
  }
  return sound;
}

}  // namespace
}  // namespace oozeholm

int main(int argc, char** argv) {
  using namespace oozeholm;
  Settings settings;
  CLI::App options("Plays islands by taps; every level and size unless some are named.",
                   "oozeholm-playtest");
  options.add_option("--level", settings.levels, "Campaign levels")
      ->check(CLI::Range(kTutorialLevel, kLastLevel));
  options.add_option("--size", settings.sizes, "Conquest sizes")->check(CLI::Range(1, 4));
  options.add_option("--seeds", settings.seeds, "Runs on each")->check(CLI::Range(1, 64));
  options.add_option("--minutes", settings.minutes, "Game time after which a run is given up")
      ->check(CLI::Range(1, 600));
  options.add_option("--pace", settings.seconds_between_rounds, "Seconds between rounds of orders")
      ->check(CLI::Range(1, 600));
  options.add_flag("--hurry", settings.hurry, "Go for the victory, and not for the other stars");
  CLI11_PARSE(options, argc, argv);
  // Naming only levels leaves sizes empty, so "--level 3" plays no Conquest island.
  if (settings.levels.empty() && settings.sizes.empty()) {
    settings.levels = {1, 2, 3, 4, 5, 6};
    settings.sizes = {1, 2, 3, 4};
  }

  std::puts("island   seed  result stars minutes battles attacked");
  bool sound = true;
  // Unlike &&, the &= still calls report_on after an earlier venue has failed.
  for (const int level : settings.levels) sound &= report_on(settings, {.level = level});
  for (const int size : settings.sizes) sound &= report_on(settings, {.size = size});
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
