// Damaged copies of the five files must load and play on. What is looked for is a crash or a hang,
// so this is at its best under the sanitizers. OOZEHOLM_DAMAGED_COPIES=10000 makes a long run of
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include <filesystem>

#include "core/files.h"
#include "frontend/curtain.h"
#include "map/extras/balloon.h"
#include "map/extras/portal.h"
#include "map/hud/map_buttons.h"
#include "platform/ini_file.h"
#include "support/saved_islands.h"

namespace oozeholm {
namespace {

constexpr std::array kBadValues{
    "1e308", "-1e308", "4294967296", "2147483647", "-2147483648", "99999", "-1",
    "0",     "0.5",    "7",          "nan",        "slime",       ""};
constexpr std::array kLinesPerHit{2, 10, 40, 200};

/// This test's share of the run.
int copies(int percent) {
  const char* wanted = std::getenv("OOZEHOLM_DAMAGED_COPIES");
  return (wanted ? std::atoi(wanted) : 200) * percent / 100;
}

std::string damaged(const std::string& text, Random& random) {
  enum Damage { kCutShort, kLinesDropped, kValuesChanged, kValuesSwapped };
  const int damage = random.up_to(kValuesSwapped);
  if (damage == kCutShort) {
    return text.substr(0, static_cast<std::size_t>(random.up_to(static_cast<int>(text.size()))));
  }
  const int lines = static_cast<int>(std::ranges::count(text, '\n'));
  const int one_in = std::min(lines, random.pick(kLinesPerHit));
  std::istringstream whole(text);
  std::string result;
  std::string earlier_value = "0";
  for (std::string line; std::getline(whole, line);) {
    const bool hit = random.between(1, one_in) == 1;
    const std::size_t value = line.find('=') + 1;
    if (hit && damage == kLinesDropped) continue;
    if (hit && value > 0) {
      const std::string other = damage == kValuesChanged ? random.pick(kBadValues) : earlier_value;
      earlier_value = line.substr(value);
      line = line.substr(0, value) + other;
    }
    result += line + "\n";
  }
  return result;
}

/// A folder of sound files, from which damaged copies are made.
class Originals {
 public:
  explicit Originals(const TempDir& files) {
    for (const std::string_view name : kKeptFiles) texts_[name] = files.read(name);
  }

  /// Returns the damaged copy.
  std::string copy_to(const TempDir& files, std::string_view victim, Random& random) const {
    std::string copy;
    for (const auto& [name, text] : texts_) {
      if (name == victim) copy = damaged(text, random);
      if (!text.empty()) files.write(name, name == victim ? copy : text);
    }
    return copy;
  }

 private:
  std::map<std::string_view, std::string> texts_;
};

void play_on(TestGame& game) {
  game.step(90);
  game.draw();
  if (!game.room.exists<MapController>()) return;
  game.tap(kViewCentre);
  run_map(game);
  // Long enough for every rival town to take a turn.
  game.step(kLongestTurnFrames);
  game.draw();
  save_now(game);
}

bool stored(const TempDir& files, std::string_view name) {
  return std::filesystem::exists(files.path(name));
}

/// A damaged file that the game did not keep must be one that it used. One it set aside is there
/// as it was. The settings that go along with a Conquest save are not held to it: they may have
/// been damaged only in their flags, which the island then writes anew.
void expect_kept_unless_used(const TempDir& files, const TestGame& game, std::string_view victim,
                             const std::string& damaged) {
  const std::string kept = std::string(victim) + ".bad";
  if (stored(files, kept)) {
    EXPECT_EQ(files.read(kept), damaged) << victim << " was not set aside as it was";
    return;
  }
  if (stored(files, victim) && files.read(victim) == damaged) return;
  if (victim == kConquestWorldFile) {
    EXPECT_FALSE(game.room.exists<Portal>()) << "a Conquest save was neither used nor kept";
  }
  if (victim == kCampaignWorldFile && !stored(files, victim)) {
    const std::optional<int> level = saved_campaign_level(IniFile::parse(damaged));
    EXPECT_TRUE(level && level != game.globals.currentlevel)
        << "a campaign save was deleted that was neither another level's nor kept";
  }
}

class DamagedWorldFile : public testing::TestWithParam<int> {};

TEST_P(DamagedWorldFile, LoadsAndPlaysOn) {
  const int level = GetParam();
  const TempDir sound;
  skip_tutorials(sound);
  StoredMap first(sound, level);
  first.start_playing();
  play_busily(first, 1500);
  launch_balloon(first, *first.room.first<LandingZone>(), {{5, 0, 0, 0, 0, 0, 0, 0}});
  save_now(first);

  const Originals originals(sound);
  Random random;
  random.reseed(static_cast<std::uint32_t>(level));
  for (int copy = 0; copy < copies(16); ++copy) {
    const TempDir files;
    const std::string copied = originals.copy_to(files, world_file_of(level), random);
    StoredMap game(files, level);
    play_on(game);
    ASSERT_EQ(game.room.all<Town>().count(), 3) << "copy " << copy;
    expect_kept_unless_used(files, game, world_file_of(level), copied);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DamagedWorldFile,
                         testing::Values(2, 3, 4, 5, 6, kConquestLevel));

/// Real islands take much longer to build, so they get a small share.
TEST(DamagedFiles, ContinueFromTheTitleScreen) {
  const TempDir sound;
  skip_tutorials(sound);
  for (const int level : {4, kConquestLevel}) {
    TestGame game(sound);
    begin_island(game, level);
    play_busily(game, 900);
    save_now(game);
  }

  const Originals originals(sound);
  Random random;
  for (int copy = 0; copy < copies(5); ++copy) {
    const TempDir files;
    const std::string_view victim = kKeptFiles[static_cast<std::size_t>(copy) % kKeptFiles.size()];
    const std::string copied = originals.copy_to(files, victim, random);
    TestGame game(files);
    const bool campaign = victim == kProgressFile || victim == kCampaignWorldFile;
    tap_continue(game, campaign ? 4 : kConquestLevel);
    game.step(kCurtainFrames);
    play_on(game);
    expect_kept_unless_used(files, game, victim, copied);
  }
}

}  // namespace
}  // namespace oozeholm
