// Damaged copies of the five files must load and play on, and what the game did not understand
// whole must still be in the folder afterwards. Besides its text, a file may be damaged in how it
// was saved, in what stands where it is to be kept or drafted, in who may read it, or twice over.
// A crash or a hang is looked for too, so this is at its best under the sanitizers.
// OOZEHOLM_DAMAGED_COPIES=10000 makes a long run of it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "core/files.h"
#include "frontend/curtain.h"
#include "map/extras/balloon.h"
#include "map/extras/portal.h"
#include "map/hud/map_buttons.h"
#include "platform/enum_array.h"
#include "platform/ini_file.h"
#include "platform/storage.h"
#include "support/kept_aside.h"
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

/// What is done to the damaged file besides the damage to its text.
enum class Twist {
  kNone,
  kAsUtf16,       ///< Saved as UTF-16 behind its mark, as some editors do.
  kFolderAtKept,  ///< A folder stands at NAME.bad, so that the file is to be kept at NAME.2.bad.
  kPipeAtDraft,   ///< A pipe stands at NAME.tmp: a save that opened it would wait for good.
  kLinkAtDraft,   ///< A link to a file elsewhere stands at NAME.tmp: no save may go there.
  kUnopenable,    ///< It may not be read, by a game that runs as nobody.
  kCount,
};
constexpr auto kTwists = values_of<Twist>();
constexpr EnumArray<Twist, const char*> kTwistNames{{"", ", as UTF-16", ", behind a folder",
                                                     ", with a pipe at its draft",
                                                     ", with a link at its draft", ", unopenable"}};

std::string as_utf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  for (const char letter : text) wide += std::string{letter, '\0'};
  return wide;
}

/// The game may lose these bytes: it could read them and understood them whole.
bool understood_whole(const std::string& bytes) {
  return bytes.size() <= Storage::kLargestFile && IniFile::parse(bytes).all_numbers();
}

bool is_file(const std::string& path) { return std::filesystem::is_regular_file(path); }

/// Anything at all, a link that leads nowhere included.
bool taken(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// As the file itself, or as one of the copies kept aside, byte for byte.
bool still_there(const TempDir& files, std::string_view name, const std::string& bytes) {
  if (is_file(files.path(name)) && files.read(name) == bytes) return true;
  return std::ranges::count(kept_copies(files, name), bytes) > 0;
}

/// Over the whole run: the damaged files that the game had to keep, and those of them it lost.
struct Tally {
  int to_keep = 0;
  int lost = 0;
};
Tally whole_run;

class PrintTally : public testing::Environment {
  void TearDown() override {
    if (whole_run.to_keep == 0) return;
    std::printf("damaged files lost: %d (of %d that had to be kept)\n", whole_run.lost,
                whole_run.to_keep);
  }
};
[[maybe_unused]] testing::Environment* const kPrintTally =
    testing::AddGlobalTestEnvironment(new PrintTally);

/// A folder of sound files, from which damaged copies are made.
class Originals {
 public:
  explicit Originals(const TempDir& files) {
    for (const std::string_view name : kKeptFiles) texts_[name] = files.read(name);
  }

  const std::string& text(std::string_view name) const { return texts_.at(name); }
  void copy_to(const TempDir& files) const {
    for (const auto& [name, text] : texts_) {
      if (!text.empty()) files.write(name, text);
    }
  }

 private:
  std::map<std::string_view, std::string> texts_;
};

/// Makes a game on the folder and plays it.
using Play = std::function<std::unique_ptr<TestGame>(const TempDir&)>;

/// Sound copies of the five files, with one of them damaged, played on by a game; one time in four
/// damaged again from what that game left, and played on by a second one.
class DamagedCopy {
 public:
  DamagedCopy(const Originals& originals, std::string_view victim)
      : originals_(originals), victim_(victim) {
    originals.copy_to(files_);
    outside_.write(kOutside, kOutsideText);
  }

  /// Expects each damaged text that the game had to keep to be in the folder still, as the file
  /// itself or as a copy kept aside.
  void play(Random& random, const Play& play) {
    const int games = random.chance(1, 4) ? 2 : 1;
    for (int game = 1; game <= games; ++game) {
      damage(random, testing::Message() << "game " << game << " on " << victim_);
      SCOPED_TRACE(damages_.back().what);
      expect_saved_and_used(*as_the_damage_needs(play));
    }
    for (const Damage& damage : damages_) {
      if (understood_whole(damage.text)) continue;
      ++whole_run.to_keep;
      const bool kept = still_there(files_, victim_, damage.text);
      whole_run.lost += kept ? 0 : 1;
      EXPECT_TRUE(kept) << "lost: " << damage.what;
    }
  }

 private:
  static constexpr std::string_view kOutside = "elsewhere.ini";
  static constexpr std::string_view kOutsideText = "[mine]\nkept=1\n";

  std::string path(std::string_view ending) const {
    return files_.path(victim_ + std::string(ending));
  }

  struct Damage {
    std::string text;  ///< As written.
    std::string what;
  };

  /// Damages the file as the game before left it, or as it was if that game left none.
  void damage(Random& random, const testing::Message& what) {
    std::string text = originals_.text(victim_);
    if (is_file(files_.path(victim_))) {
      text = files_.read(victim_);
      // Damage over damage that is nowhere else loses the bytes, by the player's own doing.
      if (!damages_.empty() && text == damages_.back().text &&
          std::ranges::count(kept_copies(files_, victim_), text) == 0) {
        damages_.pop_back();
      }
    }
    twist_ = random.pick(kTwists);
    text = damaged(text, random);
    if (twist_ == Twist::kAsUtf16) text = as_utf16(text);
    files_.write(victim_, text);
    damages_.push_back({text, (testing::Message(what) << kTwistNames[twist_]).GetString()});
    switch (twist_) {
      case Twist::kFolderAtKept: {
        // A copy that the game before kept may stand there already.
        std::error_code ignored;
        std::filesystem::create_directory(path(".bad"), ignored);
        break;
      }
      case Twist::kPipeAtDraft:
        EXPECT_EQ(mkfifo(path(".tmp").c_str(), 0644), 0);
        break;
      case Twist::kLinkAtDraft:
        std::filesystem::create_symlink(outside_.path(kOutside), path(".tmp"));
        break;
      case Twist::kUnopenable:
        EXPECT_EQ(chmod(files_.path(victim_).c_str(), 0), 0);
        break;
      case Twist::kNone:
      case Twist::kAsUtf16:
      case Twist::kCount:
        break;
    }
  }

  std::unique_ptr<TestGame> as_the_damage_needs(const Play& play) {
    if (twist_ != Twist::kUnopenable) return play(files_);
    std::unique_ptr<TestGame> game;
    {
      const AsNobody nobody(files_.path());
      game = play(files_);
    }
    for (const auto& entry : std::filesystem::directory_iterator(files_.path())) {
      using enum std::filesystem::perms;
      if (entry.is_regular_file()) {
        std::filesystem::permissions(entry.path(),
                                     owner_read | owner_write | group_read | others_read);
      }
    }
    return game;
  }

  /// Nothing that stood at the draft held up a save or took it elsewhere, and a damaged file that
  /// is gone was used. The settings that go along with a Conquest save are not held to that: they
  /// may have been damaged only in their flags, which the island then writes anew.
  void expect_saved_and_used(const TestGame& game) const {
    EXPECT_FALSE(taken(path(".tmp"))) << "something still stands where the draft goes";
    EXPECT_EQ(outside_.read(kOutside), kOutsideText) << "a save went through the link";
    for (const std::string_view name : kKeptFiles) {
      EXPECT_EQ(game.storage.write_failure(name), std::nullopt) << name;
    }
    const std::string& text = damages_.back().text;
    if (still_there(files_, victim_, text)) return;
    if (victim_ == kConquestWorldFile) {
      EXPECT_FALSE(game.room.exists<Portal>()) << "a Conquest save was neither used nor kept";
    }
    if (victim_ == kCampaignWorldFile && !is_file(files_.path(victim_))) {
      const std::optional<int> level = saved_campaign_level(IniFile::parse(text));
      EXPECT_TRUE(level && level != game.globals.currentlevel)
          << "a campaign save was deleted that was neither another level's nor kept";
    }
  }

  const Originals& originals_;
  std::string victim_;
  TempDir files_;
  /// Where the link at the draft leads.
  TempDir outside_;
  Twist twist_ = Twist::kNone;
  /// From the first game on.
  std::vector<Damage> damages_;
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
    SCOPED_TRACE(testing::Message() << "copy " << copy);
    DamagedCopy(originals, world_file_of(level)).play(random, [&](const TempDir& files) {
      std::unique_ptr<TestGame> game = std::make_unique<StoredMap>(files, level);
      play_on(*game);
      EXPECT_EQ(game->room.all<Town>().count(), 3);
      return game;
    });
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
    const std::string_view victim = kKeptFiles[static_cast<std::size_t>(copy) % kKeptFiles.size()];
    const bool campaign = victim == kProgressFile || victim == kCampaignWorldFile;
    SCOPED_TRACE(testing::Message() << "copy " << copy);
    DamagedCopy(originals, victim).play(random, [&](const TempDir& files) {
      auto game = std::make_unique<TestGame>(files);
      tap_continue(*game, campaign ? 4 : kConquestLevel);
      game->step(kCurtainFrames);
      play_on(*game);
      return game;
    });
  }
}

}  // namespace
}  // namespace oozeholm
