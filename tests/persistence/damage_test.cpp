// Damaged copies of the five files must load and play on, and what the game did not understand
// whole must still be in the folder afterwards. Besides its text, a file may be damaged in how it
// was saved, in a byte of no text, in what stands where it is to be kept or drafted, in who may
// read it, in a disk too full or a folder too read-only to keep it, or twice over. A crash or a
// hang is looked for too, so this is at its best under the sanitizers.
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
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "frontend/curtain.h"
#include "frontend/progress_file.h"
#include "map/extras/balloon.h"
#include "map/extras/portal.h"
#include "map/hud/map_buttons.h"
#include "platform/enum_array.h"
#include "platform/ini_file.h"
#include "platform/storage.h"
#include "support/kept_aside.h"
#include "support/saved_islands.h"
#include "support/small_disk.h"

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
  kNulInALine,    ///< A NUL byte stands inside one of its lines, which costs that line alone.
  kFolderAtKept,  ///< A folder stands at NAME.bad, so that the file is to be kept at NAME.2.bad.
  kLinkToItself,  ///< A link to the file itself stands where it is to be kept.
  /// A link to a copy of its damaged bytes outside the folder stands where it is to be kept:
  /// the copy outside is not one kept by the game, and must be left as it is.
  kLinkToACopy,
  kLinkToNothing,  ///< A link that leads nowhere stands where it is to be kept.
  kPipeAtDraft,    ///< A pipe stands at NAME.tmp: a save that opened it would wait for good.
  kLinkAtDraft,    ///< A link to a file elsewhere stands at NAME.tmp: no save may go there.
  kUnopenable,     ///< It may not be read, by a game that runs as nobody.
  /// The game starts on a disk with not a byte free, so that no copy can be made, and plays on
  /// until the disk has room again.
  kFullDisk,
  kReadOnlyFolder,  ///< The same with a folder in which nothing can be moved or written.
  kCount,
};
constexpr auto kTwists = values_of<Twist>();
constexpr EnumArray<Twist, const char*> kTwistNames{
    {"", ", as UTF-16", ", with a NUL in a line", ", behind a folder", ", behind a link to itself",
     ", behind a link to a copy outside", ", behind a link to nothing",
     ", with a pipe at its draft", ", with a link at its draft", ", unopenable", ", on a full disk",
     ", in a read-only folder"}};

bool on_a_small_disk(Twist twist) {
  return twist == Twist::kFullDisk || twist == Twist::kReadOnlyFolder;
}

std::string as_utf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  for (const char letter : text) wide += std::string{letter, '\0'};
  return wide;
}

/// With a letter of the line on either side of the NUL, where a line has two.
std::string with_nul_in_a_line(std::string text, Random& random) {
  const std::size_t size = text.size();
  const auto start = static_cast<std::size_t>(random.up_to(static_cast<int>(size)));
  for (std::size_t step = 0; step < size; ++step) {
    const std::size_t at = (start + step) % size;
    if (at > 0 && text[at - 1] != '\n' && text[at] != '\n') return text.insert(at, 1, '\0');
  }
  return text + '\0';
}

/// The game may lose these bytes: it could read them and understood them whole.
bool understood_whole(const std::string& bytes) {
  return bytes.size() <= Storage::kLargestFile && IniFile::parse(bytes).all_numbers();
}

/// A plain file, not a link to one.
bool is_file(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored));
}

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
  /// Those of them damaged for a game on a full disk or in a read-only folder.
  int to_keep_on_small_disk = 0;
  /// Of those, the ones that were still in place as they were, and in no copy, while the game
  /// could not keep them.
  int held = 0;
  /// Of those, the ones in a copy once the disk had room again and the game had saved.
  int kept_after_hold = 0;
  /// And those still in place then, since none of those saves was of them.
  int still_held = 0;
  int empty_copies = 0;
  /// Games on a full disk or in a read-only folder, played without, since no file system of the
  /// test's own could be mounted.
  int without_small_disk = 0;
};
Tally whole_run;

class PrintTally : public testing::Environment {
  void TearDown() override {
    if (whole_run.to_keep == 0) return;
    std::printf("damaged files lost: %d (of %d that had to be kept)\n", whole_run.lost,
                whole_run.to_keep);
    std::printf(
        "on a full disk or in a read-only folder: %d had to be kept, %d were held in place; once "
        "the folder could be written again, %d of those were kept by the next saves and %d were "
        "still held, since no save was of them\n",
        whole_run.to_keep_on_small_disk, whole_run.held, whole_run.kept_after_hold,
        whole_run.still_held);
    std::printf("empty copies left: %d\n", whole_run.empty_copies);
    if (whole_run.without_small_disk > 0) {
      std::printf(
          "%d games were to run on a full disk or in a read-only folder, and ran without: no "
          "file system of the test's own can be mounted here\n",
          whole_run.without_small_disk);
    }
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
  DamagedCopy(const Originals& originals, std::string_view victim, Random& random)
      : originals_(originals), victim_(victim) {
    twists_.resize(random.chance(1, 4) ? 2 : 1);
    for (Twist& twist : twists_) twist = random.pick(kTwists);
    if (std::ranges::any_of(twists_, on_a_small_disk)) mount_small_disk();
    originals.copy_to(files_);
    outside_.write(kOutside, kOutsideText);
    outside_texts_[std::string(kOutside)] = kOutsideText;
  }

  /// Expects each damaged text that the game had to keep to be in the folder still, as the file
  /// itself or as a copy kept aside, and no copy to be left empty.
  void play(Random& random, const Play& play) {
    for (std::size_t game = 0; game < twists_.size(); ++game) {
      twist_ = twists_[game];
      damage(random, testing::Message() << "game " << game + 1 << " on " << victim_);
      SCOPED_TRACE(damages_.back().what);
      std::unique_ptr<TestGame> played = as_the_damage_needs(play);
      if (on_a_small_disk(twist_)) {
        expect_held_until_there_is_room(*played);
      } else {
        expect_saved(*played, kKeptFiles);
      }
      expect_used(*played);
      expect_nothing_followed_and_no_empty_copy();
    }
    for (const Damage& damage : damages_) {
      if (understood_whole(damage.text)) continue;
      ++whole_run.to_keep;
      const bool kept = still_there(files_, victim_, damage.text);
      whole_run.lost += kept && !damage.lost_while_held ? 0 : 1;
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
    bool lost_while_held = false;
  };

  void mount_small_disk() {
    disk_.emplace(files_.path());
    if (disk_->mounted()) return;
    disk_.reset();
    for (Twist& twist : twists_) {
      if (!on_a_small_disk(twist)) continue;
      twist = Twist::kNone;
      ++whole_run.without_small_disk;
    }
  }

  /// NAME.bad, or the first of NAME.2.bad and on at which nothing stands.
  std::string free_kept_name() const {
    for (int number = 1;; ++number) {
      std::string name = victim_ + (number == 1 ? "" : "." + std::to_string(number)) + ".bad";
      if (!taken(files_.path(name))) return name;
    }
  }

  void link_at_kept(const std::filesystem::path& target) {
    const std::string link = free_kept_name();
    std::filesystem::create_symlink(target, files_.path(link));
    links_.emplace_back(link, target);
  }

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
    text = damaged(text, random);
    if (twist_ == Twist::kAsUtf16) text = as_utf16(text);
    if (twist_ == Twist::kNulInALine) text = with_nul_in_a_line(text, random);
    files_.write(victim_, text);
    damages_.push_back({text, (testing::Message(what) << kTwistNames[twist_]).GetString()});
    const std::string number = std::to_string(damages_.size());
    switch (twist_) {
      case Twist::kFolderAtKept: {
        // A copy that the game before kept may stand there already.
        std::error_code ignored;
        std::filesystem::create_directory(path(".bad"), ignored);
        break;
      }
      case Twist::kLinkToItself:
        link_at_kept(victim_);
        break;
      case Twist::kLinkToACopy: {
        const std::string copy = victim_ + ".copy" + number;
        outside_.write(copy, text);
        outside_texts_[copy] = text;
        link_at_kept(outside_.path(copy));
        break;
      }
      case Twist::kLinkToNothing: {
        const std::string nothing = "nothing" + number;
        outside_texts_[nothing] = std::nullopt;
        link_at_kept(outside_.path(nothing));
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
      case Twist::kFullDisk:
        disk_->fill();
        break;
      case Twist::kReadOnlyFolder:
        disk_->make_read_only(true);
        break;
      case Twist::kNone:
      case Twist::kAsUtf16:
      case Twist::kNulInALine:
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

  /// While the game cannot keep the damaged file, it is where it was, as it was, unless it was
  /// moved aside whole. Once the disk has room again, the game's next saves go through, and keep
  /// it first if they replace it.
  void expect_held_until_there_is_room(TestGame& game) {
    Damage& damage = damages_.back();
    const bool to_keep = !understood_whole(damage.text);
    const bool in_place = is_file(files_.path(victim_)) && files_.read(victim_) == damage.text &&
                          std::ranges::count(kept_copies(files_, victim_), damage.text) == 0;
    if (to_keep) {
      ++whole_run.to_keep_on_small_disk;
      damage.lost_while_held = !still_there(files_, victim_, damage.text);
      EXPECT_FALSE(damage.lost_while_held) << "lost while it could not be kept";
      whole_run.held += in_place ? 1 : 0;
    }

    if (twist_ == Twist::kFullDisk) {
      disk_->make_room();
    } else {
      disk_->make_read_only(false);
    }
    std::vector<std::string_view> saved{kProgressFile};
    write_progress_file(game);
    if (game.room.exists<MapController>()) {
      save_now(game);
      saved.push_back(world_file_of(game.globals.currentlevel));
      if (game.globals.currentlevel == kConquestLevel) saved.push_back(kConquestSettingsFile);
    }
    expect_saved(game, saved);
    if (to_keep && in_place) {
      const bool kept = std::ranges::count(kept_copies(files_, victim_), damage.text) > 0;
      whole_run.kept_after_hold += kept ? 1 : 0;
      whole_run.still_held += !kept && still_there(files_, victim_, damage.text) ? 1 : 0;
    }
  }

  /// Nothing that stood at the draft held up a save or took it elsewhere.
  void expect_saved(const TestGame& game, std::span<const std::string_view> names) const {
    EXPECT_FALSE(taken(path(".tmp"))) << "something still stands where the draft goes";
    for (const std::string_view name : names) {
      EXPECT_EQ(game.storage.write_failure(name), std::nullopt) << name;
    }
  }

  /// A damaged file that is gone was used. The settings that go along with a Conquest save are
  /// not held to that: they may have been damaged only in their flags, which the island then
  /// writes anew.
  void expect_used(const TestGame& game) const {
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

  /// What stands outside the folder, at the end of a link, is as the test left it, and so is each
  /// link in the folder. No copy in the folder is empty but one of a damaged file that was.
  void expect_nothing_followed_and_no_empty_copy() {
    for (const auto& [name, text] : outside_texts_) {
      if (text) {
        EXPECT_EQ(outside_.read(name), *text) << "a save or a copy went through a link to " << name;
      } else {
        EXPECT_FALSE(taken(outside_.path(name))) << "a link to nothing was followed to " << name;
      }
    }
    for (const auto& [link, target] : links_) {
      std::error_code error;
      EXPECT_EQ(std::filesystem::read_symlink(files_.path(link), error), target)
          << "the link at " << link << " was replaced";
    }
    bool empty_damage =
        std::ranges::any_of(damages_, [](const Damage& each) { return each.text.empty(); });
    for (const auto& entry : std::filesystem::directory_iterator(files_.path())) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".bad") || !is_file(entry.path()) || entry.file_size() > 0) continue;
      // The same bytes are never kept twice, so one empty file makes one empty copy.
      if (empty_damage && name.starts_with(victim_ + ".")) {
        empty_damage = false;
        continue;
      }
      if (empty_copies_.insert(name).second) ++whole_run.empty_copies;
      ADD_FAILURE() << "an empty copy is left: " << name;
    }
  }

  const Originals& originals_;
  std::string victim_;
  TempDir files_;
  /// Over the folder, for games on a full disk or in a read-only folder. Unmounted before the
  /// folder goes.
  std::optional<SmallDisk> disk_;
  /// Where the links lead.
  TempDir outside_;
  /// What must be there, or not at all, outside the folder.
  std::map<std::string, std::optional<std::string>> outside_texts_;
  /// The links put where the file is to be kept, and where each leads.
  std::vector<std::pair<std::string, std::filesystem::path>> links_;
  /// One for each game.
  std::vector<Twist> twists_;
  Twist twist_ = Twist::kNone;
  /// From the first game on.
  std::vector<Damage> damages_;
  /// Those found so far, each told of after every game and counted once.
  std::set<std::string> empty_copies_;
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
    DamagedCopy(originals, world_file_of(level), random).play(random, [&](const TempDir& files) {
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
    DamagedCopy(originals, victim, random).play(random, [&](const TempDir& files) {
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
