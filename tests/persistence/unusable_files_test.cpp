// A file that the game cannot use is kept aside, byte for byte, and the player is told; a save that
// cannot be written is reported until one can. Whatever an editor did to the line endings, a file
// reads the same.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "frontend/progress_file.h"
#include "map/extras/portal.h"
#include "platform/ini_file.h"
#include "support/saved_islands.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kCampaignLevel = 4;

bool stored(const TempDir& files, std::string_view name) {
  return std::filesystem::exists(files.path(name));
}

std::string kept(std::string_view name) { return std::string(name) + ".bad"; }

/// The five files as the game writes them, after some play on a campaign level and on Conquest.
const std::map<std::string_view, std::string>& written_files() {
  static const auto* texts = [] {
    const TempDir files;
    skip_tutorials(files);
    for (const int level : {kCampaignLevel, kConquestLevel}) {
      mark_conquest_entered(files);
      StoredMap game(files, level);
      game.start_playing();
      play_busily(game, 600);
      save_now(game);
    }
    auto* read = new std::map<std::string_view, std::string>;
    for (const std::string_view name : kKeptFiles) (*read)[name] = files.read(name);
    return read;
  }();
  return *texts;
}

std::string with_line_ends(const std::string& text, std::string_view end) {
  std::string result;
  for (const char letter : text)
    result += letter == '\n' ? std::string(end) : std::string(1, letter);
  return result;
}

TEST(LineEndings, AFileReadsTheSameWithAByteOrderMarkAndAnyLineEnding) {
  for (const auto& [name, text] : written_files()) {
    ASSERT_FALSE(text.empty()) << name;
    const std::string as_written = IniFile::parse(text).to_text();
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
      for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(testing::Message() << name << ", mark " << mark.size() << ", end "
                                        << end.size() << (end == "\r" ? " (CR)" : ""));
        EXPECT_EQ(IniFile::parse(std::string(mark) + with_line_ends(text, end)).to_text(),
                  as_written);
      }
    }
  }
}

TEST(LineEndings, ProgressWithAByteOrderMarkKeepsEveryLevelOpen) {
  const TempDir files;
  const std::string progress = written_files().at(kProgressFile);
  files.write(kProgressFile, "\xEF\xBB\xBF" + with_line_ends(progress, "\r"));
  TestGame game(files);
  game.step(2);
  EXPECT_EQ(game.globals.progress.uptolevel, kEveryLevelOpen);
  EXPECT_FALSE(stored(files, kept(kProgressFile)));
}

TEST(LineEndings, AnIslandContinuesTheSameFromASaveWithOtherLineEndings) {
  for (const int level : {kCampaignLevel, kConquestLevel}) {
    std::optional<std::multiset<std::string>> as_written;
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
      SCOPED_TRACE(testing::Message() << level << ", end " << end.size());
      const TempDir files;
      for (const auto& [name, text] : written_files()) files.write(name, with_line_ends(text, end));
      StoredMap game(files, level);
      run_to_restore(game);
      EXPECT_FALSE(game.room.exists<Portal>());
      if (!as_written) as_written = lasting_state(game);
      EXPECT_EQ(lasting_state(game), *as_written);
    }
  }
}

/// Where the player comes upon the file.
enum class Met { kAtLaunch, kOnTheCampaignLevel, kOnConquest, kSilencingTheKing };

struct Refusal {
  const char* what;
  std::string_view file;
  std::string text;
  Met met;
};

std::string larger_than_any_save() {
  return "[save]\ncurrentlevel=4\n" + std::string(Storage::kLargestFile, '#') + "\n";
}

/// A real save with more stumps than any island has trees.
std::string swarming_with_stumps(std::string_view file) {
  std::string text = written_files().at(file) + "[findcutdowntrees]\n";
  for (int record = 0; record <= 20'000; ++record) text += std::to_string(record) + "0=660\n";
  return text;
}

std::vector<Refusal> refusals() {
  const auto& written = written_files();
  std::string of_no_level = written.at(kCampaignWorldFile);
  const std::string level_line = "currentlevel=" + std::to_string(kCampaignLevel);
  of_no_level.replace(of_no_level.find(level_line), level_line.size(), "currentlevel=slime");
  const std::string no_towns = "[save]\ncurrentlevel=4\n[findcutdowntrees]\n00=660\n01=1000\n";
  return {
      {"progress with a level that is no number", kProgressFile,
       "[uptolevel]\nlevel=six\n[level2tutorial]\nlevel2t=0\n", Met::kAtLaunch},
      {"progress without a key of the game's", kProgressFile, "[options]\nvolume=3\n",
       Met::kAtLaunch},
      {"progress far too large", kProgressFile, larger_than_any_save(), Met::kAtLaunch},
      {"a campaign save of no level", kCampaignWorldFile, of_no_level, Met::kAtLaunch},
      {"a campaign save of the tutorial", kCampaignWorldFile, "[save]\ncurrentlevel=1\n",
       Met::kAtLaunch},
      {"a campaign save far too large", kCampaignWorldFile, larger_than_any_save(), Met::kAtLaunch},
      {"a campaign save without towns", kCampaignWorldFile, no_towns, Met::kOnTheCampaignLevel},
      {"a campaign save with too many records", kCampaignWorldFile,
       swarming_with_stumps(kCampaignWorldFile), Met::kOnTheCampaignLevel},
      {"a Conquest save without towns", kConquestWorldFile, no_towns, Met::kOnConquest},
      {"a Conquest save with too many records", kConquestWorldFile,
       swarming_with_stumps(kConquestWorldFile), Met::kOnConquest},
      {"a Conquest save far too large", kConquestWorldFile, larger_than_any_save(),
       Met::kOnConquest},
      {"a Conquest save on an island that is new", kConquestWorldFile,
       written.at(kConquestWorldFile), Met::kOnConquest},
      {"an advice switch that is no number", kConquestAdviceFile, "[speechsave]\nspeech=no\n",
       Met::kSilencingTheKing},
  };
}

/// Plays up to the moment when the game has dealt with the file, and on to where it can say so.
std::unique_ptr<TestGame> meet(const TempDir& files, Met met) {
  if (met == Met::kAtLaunch) {
    auto game = std::make_unique<TestGame>(files);
    game->step(2);
    return game;
  }
  const int level = met == Met::kOnTheCampaignLevel ? kCampaignLevel : kConquestLevel;
  auto game = std::make_unique<StoredMap>(files, level);
  if (met == Met::kSilencingTheKing) {
    game->step(91);
    game->tap_named("obj_speechdontshowagain");
  }
  game->start_playing();
  game->step();
  return game;
}

TEST(UnusableFiles, AreKeptAsideWholeAndThePlayerIsTold) {
  for (const Refusal& refusal : refusals()) {
    SCOPED_TRACE(refusal.what);
    const TempDir files;
    skip_tutorials(files);
    // An island that is new, for which the settings say so.
    const bool new_island = std::string_view(refusal.what).ends_with("is new");
    if (refusal.met == Met::kOnConquest && !new_island) mark_conquest_entered(files);
    if (new_island) {
      files.write(kConquestSettingsFile,
                  "[deletetrees]\ntrees=0\n[newlevel]\nlevel=1\n"
                  "[deleteexistingarmiesandbuildings]\nexists=0\n");
    }
    if (refusal.met == Met::kSilencingTheKing) files.write(kConquestAdviceFile, refusal.text);
    files.write(refusal.file, refusal.text);
    const std::string settings =
        stored(files, kConquestSettingsFile) ? files.read(kConquestSettingsFile) : "";

    const auto game = meet(files, refusal.met);
    EXPECT_EQ(files.read(kept(refusal.file)), refusal.text);
    EXPECT_THAT(game->texts(), Contains(kept_aside_line(refusal.file)));
    if (refusal.file == kConquestWorldFile) {
      EXPECT_EQ(files.read(kept(kConquestSettingsFile)), settings) << "its seed goes with it";
    }
    if (refusal.met == Met::kOnTheCampaignLevel || refusal.met == Met::kOnConquest) {
      EXPECT_EQ(game->room.exists<Portal>(), refusal.met == Met::kOnConquest) << "a fresh island";
    }
    // Told once: on the map the line goes after a while, and the next launch has nothing to say.
    if (refusal.met != Met::kAtLaunch) {
      game->step(9 * kFramesPerSecond);
      EXPECT_THAT(game->texts(), Not(Contains(kept_aside_line(refusal.file))));
    }
    TestGame next(files);
    next.step(2);
    EXPECT_THAT(next.texts(), Not(Contains(kept_aside_line(refusal.file))));
  }
}

TEST(UnusableFiles, DamagedConquestSettingsAreCopiedAsideAndTheIslandGoesOn) {
  const TempDir files;
  skip_tutorials(files);
  const std::string settings =
      "[randomisland]\nsize=small\n[randomfactions]\namount=2\n[worldseed]\nseed=12\n"
      "[deletetrees]\ntrees=1\n[newlevel]\nlevel=0\n[deleteexistingarmiesandbuildings]\nexists=1";
  files.write(kConquestSettingsFile, settings);
  TestGame game(files);
  continue_island(game, kConquestLevel);
  game.step(90);
  EXPECT_EQ(files.read(kept(kConquestSettingsFile)), settings);
  EXPECT_TRUE(stored(files, kConquestSettingsFile));
  EXPECT_EQ(game.globals.islandsize, kSmallestIsland);
  EXPECT_THAT(game.texts(), Contains(kept_aside_line(kConquestSettingsFile)));
}

TEST(UnusableFiles, AReadableSaveOfAnotherLevelIsStillDeleted) {
  const TempDir files;
  skip_tutorials(files);
  files.write(kCampaignWorldFile, written_files().at(kCampaignWorldFile));
  StoredMap game(files, 3);
  game.start_playing();
  EXPECT_FALSE(stored(files, kCampaignWorldFile));
  EXPECT_FALSE(stored(files, kept(kCampaignWorldFile)));
}

TEST(UnusableFiles, DraftsLeftByACrashAreRemovedAtLaunch) {
  const TempDir files;
  for (const std::string_view name : kKeptFiles) files.write(std::string(name) + ".tmp", "[half");
  files.write("notes.tmp", "mine");
  TestGame game(files);
  game.step();
  for (const std::string_view name : kKeptFiles) {
    EXPECT_FALSE(stored(files, std::string(name) + ".tmp")) << name;
  }
  EXPECT_TRUE(stored(files, "notes.tmp"));
}

TEST(FailedSaves, AreReportedOnTheMapUntilASaveSucceeds) {
  for (const int level : {kCampaignLevel, kConquestLevel}) {
    SCOPED_TRACE(level);
    const TempDir files;
    skip_tutorials(files);
    StoredMap game(files, level);
    game.start_playing();
    save_now(game);
    const std::string before = files.read(world_file_of(level));
    const std::string draft = files.path(std::string(world_file_of(level)) + ".tmp");
    const std::string notice = "This island is not being saved: no space left on device.";

    // A full disk, and then a folder where the draft goes.
    std::filesystem::create_symlink("/dev/full", draft);
    testing::internal::CaptureStderr();
    save_now(game);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(game.texts(), Contains(notice));
    EXPECT_EQ(files.read(world_file_of(level)), before);

    std::filesystem::create_directory(draft);
    testing::internal::CaptureStderr();
    save_now(game);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(game.texts(), Contains("This island is not being saved: is a directory."));
    EXPECT_EQ(files.read(world_file_of(level)), before);

    std::filesystem::remove(draft);
    save_now(game);
    EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
  }
}

TEST(FailedSaves, OfTheProgressAreReportedOnTheTitleScreen) {
  const TempDir files;
  std::filesystem::create_directory(files.path(kProgressFile));
  TestGame game(files);
  game.step(2);
  testing::internal::CaptureStderr();
  write_progress_file(game);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(kProgressFile));
  game.step();
  EXPECT_THAT(game.texts(),
              Contains(testing::StartsWith("Your campaign progress is not being saved: ")));
}

TEST(DataFolder, MustBeNamedAndBeAFolder) {
  const TempDir files;
  files.write("plain", "");
  EXPECT_TRUE(Storage::unusable_folder(""));
  EXPECT_EQ(Storage::unusable_folder(files.path("plain")),
            files.path("plain") + " is not a folder");
  EXPECT_FALSE(Storage::unusable_folder(files.path()));
  EXPECT_FALSE(Storage::unusable_folder(files.path("not yet made")));
}

}  // namespace
}  // namespace oozeholm
