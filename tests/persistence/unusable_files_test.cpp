// A file that the game cannot use is kept aside, byte for byte, and the player is told; a save that
// cannot be written is reported until one can. Whatever an editor did to the line endings, a file
// reads the same.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/files.h"
#include "frontend/curtain.h"
#include "frontend/progress_file.h"
#include "map/controller/map_controller.h"
#include "map/extras/portal.h"
#include "platform/ini_file.h"
#include "support/kept_aside.h"
#include "support/saved_islands.h"
#include "support/small_disk.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::Not;

// Several texts below spell this level out as "currentlevel=4", and level 3 serves as the other
// level that finds a save not its own. A new value here would need those texts changed with it; a
// with_replaced call that no longer finds its line throws.
constexpr int kCampaignLevel = 4;

// Follows links and is as true for a folder or a pipe as for a plain file. Where that difference
// counts, plain_file_at below is used.
bool stored(const TempDir& files, std::string_view name) {
  return std::filesystem::exists(files.path(name));
}

// The name of the first copy only. When something stands there already, the copy goes to
// NAME.2.bad, which the tests spell out themselves.
std::string kept(std::string_view name) { return std::string(name) + ".bad"; }

/// The five files as the game writes them, after some play on a campaign level and on Conquest.
const std::map<std::string_view, std::string>& written_files() {
  // Played once, at the first call, and shared by every test after that, since the two islands
  // take 1200 frames of play. The map is never freed, so the references handed out hold until the
  // process ends. Callers copy a text before they damage it.
  static const auto* texts = [] {
    const TempDir files;
    skip_tutorials(files);
    // Both islands are played in the same folder, so that it ends up with a world file for each
    // beside the progress, settings and advice files.
    for (const int level : {kCampaignLevel, kConquestLevel}) {
      mark_conquest_entered(files);
      StoredMap game(files, level);
      game.start_playing();
      play_busily(game, 600);
      save_now(game);
    }
    auto* read = new std::map<std::string_view, std::string>;
    // The texts are read into memory here because the folder belongs to this lambda and is gone
    // once it returns.
    for (const std::string_view name : kKeptFiles) (*read)[name] = files.read(name);
    return read;
  }();
  return *texts;
}

// Expects text whose lines end in "\n" alone: with "\r\n", "a\nb\n" becomes "a\r\nb\r\n", but a
// text that already had "\r\n" would come out with "\r\r\n". With "\n" the text is returned
// unchanged.
std::string with_line_ends(const std::string& text, std::string_view end) {
  std::string result;
  for (const char letter : text)
    result += letter == '\n' ? std::string(end) : std::string(1, letter);
  return result;
}

TEST(LineEndings, AFileReadsTheSameWithAByteOrderMarkAndAnyLineEnding) {
  for (const auto& [name, text] : written_files()) {
    ASSERT_FALSE(text.empty()) << name;
    // The yardstick is the untouched text parsed and written out again, not the text itself. Both
    // sides then pass through to_text(), and only a difference in what parse() understood can make
    // them unequal.
    const std::string as_written = IniFile::parse(text).to_text();
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
      for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
        // The sizes tell the cases apart, as the marks and ends themselves would not print: a mark
        // is 0 or 3 bytes long. "\n" and "\r" are both one byte, hence the extra "(CR)".
        SCOPED_TRACE(testing::Message() << name << ", mark " << mark.size() << ", end "
                                        << end.size() << (end == "\r" ? " (CR)" : ""));
        EXPECT_EQ(IniFile::parse(std::string(mark) + with_line_ends(text, end)).to_text(),
                  as_written);
      }
    }
  }
}

// Takes the harshest pair from the test above through a whole launch. To a reader that splits at
// "\n" alone, a file with only "\r" is one long line, and the level would not come out as
// kEveryLevelOpen. That no copy is kept shows that the mark and the line ends do not count as
// damage.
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
    // Set by the first pass, whose "\n" leaves the files as written, and compared with by the
    // passes for "\r\n" and "\r". It is declared inside the loop over levels so that the Conquest
    // island is not measured against the campaign one.
    std::optional<std::multiset<std::string>> as_written;
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
      SCOPED_TRACE(testing::Message() << level << ", end " << end.size());
      const TempDir files;
      for (const auto& [name, text] : written_files()) files.write(name, with_line_ends(text, end));
      StoredMap game(files, level);
      run_to_restore(game);
      // A portal stands on an island that starts afresh, so its absence shows that the save was
      // taken up. Without this check, three fresh islands could agree with each other and pass.
      EXPECT_FALSE(game.room.exists<Portal>());
      if (!as_written) as_written = lasting_state(game);
      EXPECT_EQ(lasting_state(game), *as_written);
    }
  }
}

/// Where the player comes upon the file.
enum class Met { kAtLaunch, kOnTheCampaignLevel, kOnConquest, kSilencingTheKing };

// One damaged file and what the game should do about it. The text is both what is written to disk
// and what the copy must hold byte for byte. The label is more than a label: one that ends in "is
// new" makes the test below prepare the settings of a new island, so no other case may end that
// way.
struct Refusal {
  const char* what;
  std::string_view file;
  std::string text;
  Met met;
  /// Kept aside in place of being used, or copied and used for what could be read.
  Keeping how = Keeping::kRefused;
};

// Begins as a valid save, so that its size alone is the reason to refuse it. The heading, the
// level line and the last line end add 23 bytes to kLargestFile.
std::string larger_than_any_save() {
  return "[save]\ncurrentlevel=4\n" + std::string(Storage::kLargestFile, '#') + "\n";
}

/// A real save with more stumps than any island has trees.
std::string swarming_with_stumps(std::string_view file) {
  // A key is the record number followed by the digit of a field, here always 0: record 12 gives
  // "120=660". The loop includes its upper bound, so 20,001 records are added, from "00" to
  // "200000".
  std::string text = written_files().at(file) + "[findcutdowntrees]\n";
  for (int record = 0; record <= 20'000; ++record) text += std::to_string(record) + "0=660\n";
  return text;
}

std::string random_bytes() {
  std::string bytes;
  Random random;
  // Appending one char at a time keeps zero bytes in the string, which building it from a C string
  // would cut off.
  for (int each = 0; each < 500; ++each) bytes += static_cast<char>(random.up_to(255));
  return bytes;
}

// Replaces the first occurrence only. The line must be present: otherwise find() returns npos and
// replace() throws std::out_of_range, so a change in what the game writes stops the test instead
// of letting it run on an undamaged file. The text is taken by value, and the caller's own stays
// whole.
std::string with_replaced(std::string text, std::string_view line, std::string_view by) {
  return text.replace(text.find(line), line.size(), by);
}

// The cases fall into two kinds. Where the game can still use the rest of the file, the case names
// Keeping::kCopied; where it gives the file up, the field is left out and kRefused applies. Most
// texts are real files with one thing damaged, so that nothing else in them can be the cause.
std::vector<Refusal> refusals() {
  const auto& written = written_files();
  const std::string& campaign = written.at(kCampaignWorldFile);
  const std::string level_line = "currentlevel=" + std::to_string(kCampaignLevel);
  // Names a level and holds well-formed stumps, so it passes the look at launch and is refused
  // only when an island is to be built from it. That is why its cases are met on the map and not
  // at launch.
  const std::string no_towns = "[save]\ncurrentlevel=4\n[findcutdowntrees]\n00=660\n01=1000\n";
  const std::string& progress = written.at(kProgressFile);
  // A text with a zero byte in it needs its length given: "level2t=0\0" is nine characters and the
  // zero, hence 10. Without the length the string would end before the zero, and the case would
  // test an undamaged line.
  return {
      {"progress with a level that is no number", kProgressFile,
       "[uptolevel]\nlevel=six\n[level2tutorial]\nlevel2t=0\n", Met::kAtLaunch, Keeping::kCopied},
      {"progress with a blank value", kProgressFile, progress + "[level3stars2]\nlevel3s2=\n",
       Met::kAtLaunch, Keeping::kCopied},
      {"progress under a broken heading", kProgressFile,
       with_replaced(progress, "[uptolevel]", "[uptolevel}"), Met::kAtLaunch, Keeping::kCopied},
      {"progress with a byte of no text inside a line", kProgressFile,
       with_replaced(progress, "level2t=0", std::string("level2t=0\0", 10)), Met::kAtLaunch,
       Keeping::kCopied},
      {"progress far too large", kProgressFile, larger_than_any_save(), Met::kAtLaunch},
      {"progress of random bytes", kProgressFile, random_bytes(), Met::kAtLaunch},
      {"a campaign save of no level", kCampaignWorldFile,
       with_replaced(campaign, level_line, "currentlevel=slime"), Met::kAtLaunch},
      {"a campaign save of the tutorial", kCampaignWorldFile, "[save]\ncurrentlevel=1\n",
       Met::kAtLaunch},
      {"a campaign save far too large", kCampaignWorldFile, larger_than_any_save(), Met::kAtLaunch},
      {"a campaign save without towns", kCampaignWorldFile, no_towns, Met::kOnTheCampaignLevel},
      {"a campaign save with too many records", kCampaignWorldFile,
       swarming_with_stumps(kCampaignWorldFile), Met::kOnTheCampaignLevel},
      {"a campaign save with a line of no key", kCampaignWorldFile, campaign + "hello\n",
       Met::kOnTheCampaignLevel, Keeping::kCopied},
      {"a campaign save with a word for a value", kCampaignWorldFile,
       with_replaced(campaign, "01=2140", "01=slime"), Met::kOnTheCampaignLevel, Keeping::kCopied},
      {"a campaign save with a section of no use", kCampaignWorldFile, campaign + "[notes]\n00=1\n",
       Met::kOnTheCampaignLevel, Keeping::kCopied},
      {"a Conquest save without towns", kConquestWorldFile, no_towns, Met::kOnConquest},
      {"a Conquest save with too many records", kConquestWorldFile,
       swarming_with_stumps(kConquestWorldFile), Met::kOnConquest},
      {"a Conquest save far too large", kConquestWorldFile, larger_than_any_save(),
       Met::kOnConquest},
      {"a Conquest save on an island that is new", kConquestWorldFile,
       written.at(kConquestWorldFile), Met::kOnConquest},
      {"a Conquest save with a line of no key", kConquestWorldFile,
       written.at(kConquestWorldFile) + "hello\n", Met::kOnConquest, Keeping::kCopied},
      {"an advice switch that is no number", kConquestAdviceFile, "[speechsave]\nspeech=no\n",
       Met::kSilencingTheKing},
      {"an advice switch with a line of no key", kConquestAdviceFile,
       "[speechsave]\nspeech=0\nhello\n", Met::kSilencingTheKing, Keeping::kCopied},
  };
}

/// Plays up to the moment when the game has dealt with the file, and on to where it can say so.
std::unique_ptr<TestGame> meet(const TempDir& files, Met met) {
  // At launch two frames are enough for the title screen to show its line. The other ways of
  // meeting a file go on to the map.
  if (met == Met::kAtLaunch) {
    auto game = std::make_unique<TestGame>(files);
    game->step(2);
    return game;
  }
  // Everything that is not the campaign level plays on Conquest, which includes silencing the
  // king, since his advice is given there.
  const int level = met == Met::kOnTheCampaignLevel ? kCampaignLevel : kConquestLevel;
  auto game = std::make_unique<StoredMap>(files, level);
  // The button has to be tapped before play starts, while the advice is still on the screen; the
  // 91 frames bring it up. The tap makes the game deal with the advice file, and what it has to
  // say about that is shown once the map is in play.
  if (met == Met::kSilencingTheKing) {
    game->step(91);
    game->tap_named("obj_speechdontshowagain");
  }
  game->start_playing();
  game->step();
  return game;
}

/// Each case runs twice: the second time, something already stands at NAME.bad.
TEST(UnusableFiles, AreKeptAsideWholeAndThePlayerIsTold) {
  // Every round has its own folder, filled in a fixed order: first the files that lead the game to
  // the island, then the damaged file, which may overwrite one of them, then the obstacle. The
  // game starts only after that, as it looks at its files at launch.
  for (const Refusal& refusal : refusals()) {
    for (const bool obstacle : {false, true}) {
      SCOPED_TRACE(testing::Message() << refusal.what << (obstacle ? ", behind a folder" : ""));
      const TempDir files;
      skip_tutorials(files);
      // An island that is new, for which the settings say so.
      const bool new_island = std::string_view(refusal.what).ends_with("is new");
      // Conquest continues a save only if its settings say that the island was entered before.
      // Without this, the saves that are to be continued or refused for their contents would meet
      // an island that is new.
      if (refusal.met == Met::kOnConquest && !new_island) mark_conquest_entered(files);
      if (new_island) {
        // With newlevel at 1 and exists at 0 these settings announce an island still to be made.
        // The save beside them is a perfectly good one, and is refused because of the settings
        // alone.
        files.write(kConquestSettingsFile,
                    "[randomisland]\nsize=1\n[randomfactions]\namount=2\n[worldseed]\nseed=1\n"
                    "[deletetrees]\ntrees=0\n[newlevel]\nlevel=1\n"
                    "[deleteexistingarmiesandbuildings]\nexists=0\n");
      }
      if (refusal.met == Met::kSilencingTheKing) files.write(kConquestAdviceFile, refusal.text);
      files.write(refusal.file, refusal.text);
      if (obstacle) std::filesystem::create_directory(files.path(kept(refusal.file)));
      // Read before the game runs, because entering the island rewrites the settings, and the copy
      // must match what stood there before.
      const std::string settings =
          stored(files, kConquestSettingsFile) ? files.read(kConquestSettingsFile) : "";

      const auto game = meet(files, refusal.met);
      // ElementsAre with one text demands exactly one copy, so a second copy fails the test as
      // surely as a changed byte does. The folder in the way is not counted as a copy.
      EXPECT_THAT(kept_copies(files, refusal.file), testing::ElementsAre(refusal.text));
      const std::string line = kept_line(refusal.file, refusal.how, obstacle ? 2 : 1);
      EXPECT_THAT(game->texts(), Contains(line));
      // When a Conquest save is refused, a new island takes its place and gets new settings. The
      // old save would be of no use without the seed it was played on, so the settings are copied
      // aside together with it.
      if (refusal.file == kConquestWorldFile && refusal.how == Keeping::kRefused) {
        EXPECT_THAT(kept_copies(files, kConquestSettingsFile), testing::ElementsAre(settings))
            << "its seed goes with it";
      }
      if (refusal.met == Met::kOnTheCampaignLevel || refusal.met == Met::kOnConquest) {
        // Only a refused Conquest save leads to an island with a portal. A campaign level is
        // expected to have none whether its save was refused or read in part, so there the check
        // does not tell the two apart.
        const bool fresh = refusal.met == Met::kOnConquest && refusal.how == Keeping::kRefused;
        EXPECT_EQ(game->room.exists<Portal>(), fresh) << "a fresh island";
      }
      // Told once: on the map the line goes after a while, and the next launch has nothing to
      // say, since what the game rewrote it understood.
      if (refusal.met != Met::kAtLaunch) {
        // Nine seconds is one more than the line stays on the map. The save that follows puts
        // files of the game's own making in place of the damaged ones, ready for the second
        // launch.
        game->step(9 * kFramesPerSecond);
        EXPECT_THAT(game->texts(), Not(Contains(line)));
        save_now(*game);
      } else {
        write_progress_file(*game);
      }
      TestGame next(files);
      next.step(2);
      EXPECT_THAT(next.texts(), Not(Contains(testing::HasSubstr("could not be read"))));
      EXPECT_EQ(kept_copies(files, refusal.file).size(), 1) << "kept once";
    }
  }
}

TEST(UnusableFiles, TheLineOnTheMapIsShownForEightSecondsThatCanBeSeen) {
  const TempDir files;
  skip_tutorials(files);
  mark_conquest_entered(files);
  files.write(kConquestWorldFile, "[save]\ncurrentlevel=4\n");
  StoredMap game(files, kConquestLevel);
  int covered = 0;
  // Steps until the curtain has opened, so that the count below starts with the first frame in
  // which the line can be seen. The first step is taken unconditionally, as the curtain may not be
  // there before it, and ten seconds is the limit if it never opens.
  while (covered < 10 * kFramesPerSecond && (covered == 0 || curtain_opening(game))) {
    game.step();
    ++covered;
  }
  // A count of one would mean that no curtain was opening after the first frame. The test would
  // then say nothing about time spent behind it.
  ASSERT_GT(covered, 1) << "the island opens behind a curtain";
  const std::string line = kept_line(kConquestWorldFile);
  // Closes in on the eight seconds from both sides. At 60 frames per second the line would have to
  // be there after 478 more frames and be gone after 480.
  game.step(8 * kFramesPerSecond - 2);
  EXPECT_THAT(game.texts(), Contains(line));
  game.step(2);
  EXPECT_THAT(game.texts(), Not(Contains(line)));
}

/// On every real island, so that a section that a save holds and its island does not read back
/// would show.
TEST(UnusableFiles, WhatTheGameWroteItselfIsKeptNowhere) {
  const TempDir files;
  skip_tutorials(files);
  // The round after kLastLevel stands for Conquest, which is no level in the row. All islands
  // share one folder, so each also starts among the files that the earlier ones left.
  for (int level = kTutorialLevel + 1; level <= kLastLevel + 1; ++level) {
    const int island = level > kLastLevel ? kConquestLevel : level;
    SCOPED_TRACE(island);
    {
      // The first game ends with this block, so the second can know the island only from the
      // files.
      TestGame game(files);
      begin_island(game, island);
      play_busily(game, 300);
      save_now(game);
    }
    TestGame game(files);
    continue_island(game, island);
    game.step(90);
    EXPECT_FALSE(game.room.exists<Portal>()) << "the island was continued";
    EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("could not be read"))));
    save_now(game);
    write_progress_file(game);
    // Looks through the whole folder and not only for the five names, so that a copy under any
    // name or number is found.
    for (const auto& entry : std::filesystem::directory_iterator(files.path())) {
      EXPECT_FALSE(entry.path().string().ends_with(".bad")) << entry.path();
    }
  }
}

// The damaged value stands between two good ones. The level before it and the star after it must
// both be read, which shows that reading neither stops at the damage nor throws the file away.
// Only star 2 of level 3 is lost.
TEST(UnusableFiles, ABlankValueOrALineOfNoTextCostsOnlyThatValue) {
  for (const std::string& value : {std::string(), std::string("1\0", 2)}) {
    SCOPED_TRACE(value.size());
    const TempDir files;
    const std::string progress =
        "[uptolevel]\nlevel=5\n[level2tutorial]\nlevel2t=1\n[level3stars2]\nlevel3s2=" + value +
        "\n[level2stars1]\nlevel2s1=1\n";
    files.write(kProgressFile, progress);
    TestGame game(files);
    game.step(2);
    EXPECT_EQ(game.globals.progress.uptolevel, 5);
    EXPECT_TRUE(game.globals.progress.star(2, 1));
    EXPECT_FALSE(game.globals.progress.star(3, 2));
    EXPECT_THAT(game.texts(), Contains(kept_line(kProgressFile, Keeping::kCopied)));
    EXPECT_EQ(files.read(kept(kProgressFile)), progress);
  }
}

TEST(UnusableFiles, ProgressSavedAsUtf16IsRead) {
  const TempDir files;
  std::string text = "\xFF\xFE";
  // Little-endian UTF-16, after its mark FF FE: each ASCII character is followed by a zero byte.
  // The braces matter, as they make a string of these two characters; with parentheses, the letter
  // would be taken as a count of zeros.
  for (const char letter : written_files().at(kProgressFile)) text += std::string{letter, '\0'};
  files.write(kProgressFile, text);
  TestGame game(files);
  game.step(2);
  EXPECT_EQ(game.globals.progress.uptolevel, kEveryLevelOpen);
  EXPECT_TRUE(kept_copies(files, kProgressFile).empty());
}

// A section that the game does not know is no damage in the progress file, unlike in a campaign
// save, where "[notes]" leads to a copy. The progress is written back with the foreign section in
// it, and a reset removes the game's own keys and leaves exactly that section.
TEST(UnusableFiles, KeysOfAnotherProgramOutlastAWriteAndAReset) {
  const TempDir files;
  files.write(kProgressFile, written_files().at(kProgressFile) + "[options]\nvolume=3\n");
  {
    TestGame game(files);
    game.step(2);
    EXPECT_EQ(game.globals.progress.uptolevel, kEveryLevelOpen);
    write_progress_file(game);
    EXPECT_THAT(files.read(kProgressFile), testing::HasSubstr("[options]\nvolume=3\n"));
    reset_progress(game);
  }
  EXPECT_EQ(files.read(kProgressFile), "[options]\nvolume=3\n");
  TestGame next(files);
  next.step(2);
  EXPECT_THAT(next.texts(), Not(Contains(testing::HasSubstr("could not be read"))));
  EXPECT_TRUE(kept_copies(files, kProgressFile).empty());
}

// The first launch takes NAME.bad, so the second finds it occupied and moves on to NAME.2.bad. The
// texts differ in one letter, which shows that the older copy was left alone and that the two were
// not swapped.
TEST(UnusableFiles, EachRefusalInARowIsKeptUnderItsOwnName) {
  const TempDir files;
  for (const std::string_view text : {"[uptolevel]\nlevel=x\n", "[uptolevel]\nlevel=y\n"}) {
    files.write(kProgressFile, text);
    TestGame game(files);
    game.step(2);
  }
  EXPECT_EQ(files.read(kept(kProgressFile)), "[uptolevel]\nlevel=x\n");
  EXPECT_EQ(files.read(std::string(kProgressFile) + ".2.bad"), "[uptolevel]\nlevel=y\n");
}

TEST(UnusableFiles, AFileThatCannotBeOpenedIsKeptAside) {
  const TempDir files;
  skip_tutorials(files);
  // With mode 0 the file is there but cannot be read. Root is not held back by modes, so the game
  // runs under AsNobody, which ends with its block before the test looks at the result.
  chmod(files.path(kProgressFile).c_str(), 0);
  {
    const AsNobody nobody(files.path());
    TestGame game(files);
    game.step(2);
    EXPECT_THAT(game.texts(), Contains(kept_line(kProgressFile)));
    write_progress_file(game);
  }
  // The file set aside still has mode 0, since it was renamed and not copied: a file that cannot
  // be read can still be moved if its folder is writable. The mode has to be restored before the
  // test can compare the text, which is the one skip_tutorials wrote.
  chmod(files.path(kept(kProgressFile)).c_str(), 0644);
  EXPECT_EQ(files.read(kept(kProgressFile)), "[uptolevel]\nlevel=7\n[level2tutorial]\nlevel2t=0\n");
  EXPECT_TRUE(stored(files, kProgressFile));
}

/// A real Conquest island, begun and saved, whose settings the game wrote itself.
void play_a_conquest_island(const TempDir& files) {
  skip_tutorials(files);
  TestGame game(files);
  begin_island(game, kConquestLevel);
  save_now(game);
}

/// The second time, a folder stands at the settings' NAME.bad, so that both copies take the next
/// number.
TEST(UnusableFiles, DamagedConquestSettingsAreCopiedAsideAndTheIslandGoesOn) {
  for (const bool obstacle : {false, true}) {
    SCOPED_TRACE(obstacle ? "behind a folder" : "");
    const TempDir files;
    play_a_conquest_island(files);
    const std::string save = files.read(kConquestWorldFile);
    // Only the mark for the trees is damaged; the seed can still be read. That is why the island
    // goes on here, while damage to the seed further down costs the player the island.
    const std::string settings =
        with_replaced(files.read(kConquestSettingsFile), "trees=1", "trees=x");
    files.write(kConquestSettingsFile, settings);
    if (obstacle) std::filesystem::create_directory(files.path(kept(kConquestSettingsFile)));
    const std::string number = obstacle ? ".2.bad" : ".bad";
    // Over two entries: the first keeps a copy and writes the settings back whole.
    for (int entry = 1; entry <= 2; ++entry) {
      SCOPED_TRACE(entry);
      TestGame game(files);
      continue_island(game, kConquestLevel);
      game.step(90);
      EXPECT_FALSE(game.room.exists<Portal>()) << "the island goes on";
      EXPECT_THAT(kept_copies(files, kConquestSettingsFile), testing::ElementsAre(settings));
      // The folder blocks only the settings' NAME.bad, and the save's own is free. The save still
      // goes to NAME.2.bad, so that the number shows which two copies belong together.
      EXPECT_EQ(files.read(std::string(kConquestSettingsFile) + number), settings);
      EXPECT_EQ(files.read(std::string(kConquestWorldFile) + number), save)
          << "the save goes with them";
      // Turned into a bool, the count is true for one line or more. It must be true on the first
      // entry and false on the second, by when the settings have been written back whole and give
      // no cause for a line.
      const bool told = std::ranges::count(game.texts(), kSettingsCopiedLine.here);
      EXPECT_EQ(told, entry == 1);
      EXPECT_THAT(game.texts(), Not(Contains(kept_line(kConquestWorldFile))));
      EXPECT_TRUE(IniFile::parse(files.read(kConquestSettingsFile)).understood());
    }
  }
}

TEST(UnusableFiles, DamagedConquestSettingsAreKeptBesideTheirSave) {
  const TempDir files;
  play_a_conquest_island(files);
  const std::string save = files.read(kConquestWorldFile);
  // The added spaces would change no value; they only push the file over the size that is read at
  // all. So here the settings as a whole are unreadable, not just one value. The second entry
  // checks that no further copy is made.
  const std::string settings =
      files.read(kConquestSettingsFile) + std::string(Storage::kLargestFile, ' ');
  files.write(kConquestSettingsFile, settings);
  for (int entry = 1; entry <= 2; ++entry) {
    TestGame game(files);
    continue_island(game, kConquestLevel);
    game.step(90);
  }
  EXPECT_EQ(files.read(kept(kConquestSettingsFile)), settings);
  EXPECT_EQ(files.read(kept(kConquestWorldFile)), save);
  EXPECT_THAT(kept_copies(files, kConquestSettingsFile), testing::SizeIs(1));
}

// The save is of level 4 and level 3 is entered. As the game can read it fully, it knows that the
// save belongs elsewhere and deletes it without a copy.
TEST(UnusableFiles, AReadableSaveOfAnotherLevelIsStillDeleted) {
  const TempDir files;
  skip_tutorials(files);
  files.write(kCampaignWorldFile, written_files().at(kCampaignWorldFile));
  StoredMap game(files, 3);
  game.start_playing();
  EXPECT_FALSE(stored(files, kCampaignWorldFile));
  EXPECT_FALSE(stored(files, kept(kCampaignWorldFile)));
}

// The same entry as in the test above, with one line added that has no key. That makes the file
// something the game did not write like this, so it is moved to NAME.bad and nothing remains at
// its old name.
TEST(UnusableFiles, ADamagedSaveOfAnotherLevelIsKeptAsideInsteadOfDeleted) {
  const TempDir files;
  skip_tutorials(files);
  const std::string damaged = written_files().at(kCampaignWorldFile) + "hello\n";
  files.write(kCampaignWorldFile, damaged);
  StoredMap game(files, 3);
  game.start_playing();
  EXPECT_FALSE(stored(files, kCampaignWorldFile));
  EXPECT_EQ(files.read(kept(kCampaignWorldFile)), damaged);
}

TEST(UnusableFiles, DraftsLeftByACrashAreRemovedAtLaunch) {
  const TempDir files;
  for (const std::string_view name : kKeptFiles) files.write(std::string(name) + ".tmp", "[half");
  // A draft by its ending, but not one of the game's five. It has to stay: the clearing at launch
  // goes by full names and not by ".tmp".
  files.write("notes.tmp", "mine");
  TestGame game(files);
  game.step();
  for (const std::string_view name : kKeptFiles) {
    EXPECT_FALSE(stored(files, std::string(name) + ".tmp")) << name;
  }
  EXPECT_TRUE(stored(files, "notes.tmp"));
}

TEST(UnusableFiles, APipeOrALinkAtADraftHoldsUpNoSave) {
  const TempDir files;
  skip_tutorials(files);
  files.write("elsewhere", "mine");
  StoredMap game(files, kCampaignLevel);
  game.start_playing();
  // Opening a pipe for writing waits until someone reads from it. A save that opened the draft as
  // it stands would hang here and never return.
  ASSERT_EQ(mkfifo(files.path("worldsave.ini.tmp").c_str(), 0644), 0);
  save_now(game);
  const std::string first = files.read(kCampaignWorldFile);
  // create_symlink throws if the name is taken, so this line also checks that the first save left
  // nothing at the draft's name. A save that wrote through the link would overwrite "elsewhere".
  std::filesystem::create_symlink(files.path("elsewhere"), files.path("worldsave.ini.tmp"));
  // Changes the island, so that the second save must differ from the first. Otherwise a save that
  // silently did nothing could not be told from one that worked.
  game.globals.coins[Clan::kGreen] = 7;
  save_now(game);
  EXPECT_EQ(files.read("elsewhere"), "mine");
  EXPECT_NE(files.read(kCampaignWorldFile), first);
}

TEST(FailedSaves, AreReportedOnTheMapInPlainWordsUntilASaveSucceeds) {
  for (const int level : {kCampaignLevel, kConquestLevel}) {
    SCOPED_TRACE(level);
    const TempDir files;
    // Mounted before anything is written, since a mount hides what the folder held until then. The
    // disk is declared after the folder and so is destroyed first, which takes the mount away
    // before the folder is removed.
    const SmallDisk disk(files.path());
    if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    skip_tutorials(files);
    StoredMap game(files, level);
    game.start_playing();
    save_now(game);
    const std::string before = files.read(world_file_of(level));
    const std::string draft = files.path(std::string(world_file_of(level)) + ".tmp");

    // A full disk, and then a folder where the draft goes.
    disk.fill();
    testing::internal::CaptureStderr();
    // The new text goes to the draft first, so a full disk spoils only the draft and the save on
    // the map's level keeps its old bytes. The system's own words go to stderr with the draft's
    // name, while the player gets the plain sentence.
    save_now(game);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(std::string(world_file_of(level)) + ".tmp: No space left"));
    EXPECT_THAT(game.texts(), Contains("This island is not being saved: the disk is full."));
    EXPECT_EQ(files.read(world_file_of(level)), before);
    disk.make_room();

    // A second cause directly after the first, with no successful save between them. The line has
    // to change with the cause and not stay at the full disk.
    std::filesystem::create_directory(draft);
    testing::internal::CaptureStderr();
    save_now(game);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(game.texts(), Contains("This island is not being saved: something is in the way."));
    EXPECT_EQ(files.read(world_file_of(level)), before);

    std::filesystem::remove(draft);
    save_now(game);
    EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
  }
}

TEST(FailedSaves, AreNotReportedOnTheNextIsland) {
  const TempDir files;
  skip_tutorials(files);
  TestGame game(files);
  begin_island(game, 2);
  std::filesystem::create_directory(files.path("worldsave.ini.tmp"));
  testing::internal::CaptureStderr();
  save_now(game);
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(game.texts(), Contains(testing::HasSubstr("not being saved")));
  // The folder is removed before the next island begins, so that its saves can succeed. A line
  // seen after that could only be left over from the island before.
  std::filesystem::remove(files.path("worldsave.ini.tmp"));
  begin_island(game, kTutorialLevel);
  game.step(kFramesPerSecond);
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
}

// The folder blocks every write of the settings, yet no failure is reported: those on the disk
// already say what the game wants to write, so there is nothing that could be lost. The test below
// is its counterpart, with settings that must change.
TEST(FailedSaves, OfConquestSettingsThatAreOnTheDiskAlreadyAreNone) {
  const TempDir files;
  skip_tutorials(files);
  mark_conquest_entered(files);
  std::filesystem::create_directory(files.path(std::string(kConquestSettingsFile) + ".tmp"));
  StoredMap game(files, kConquestLevel);
  game.start_playing();
  save_now(game);
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
}

/// Settings that the start of play has still to mark, so that the entry must write them.
TEST(FailedSaves, OfTheConquestSettingsAtEntryAreMadeGoodByTheNextSave) {
  const TempDir files;
  skip_tutorials(files);
  mark_conquest_entered(files);
  // Marks the island as new again. Entering it has to write the level back to 0, and that is the
  // write which the folder at the draft's name makes fail.
  files.write(kConquestSettingsFile,
              with_replaced(files.read(kConquestSettingsFile), "level=0", "level=1"));
  const std::string draft = files.path(std::string(kConquestSettingsFile) + ".tmp");
  std::filesystem::create_directory(draft);
  testing::internal::CaptureStderr();
  StoredMap game(files, kConquestLevel);
  game.start_playing();
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(game.texts(), Contains("This island is not being saved: something is in the way."));
  std::filesystem::remove(draft);
  save_now(game);
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
  const IniFile settings = IniFile::parse(files.read(kConquestSettingsFile));
  // Each default is the opposite of the value expected, 0 where 1 should be found and 1 where 0
  // should. A key that was not written therefore fails the check and cannot pass by its default.
  EXPECT_EQ(settings.read("deletetrees", "trees", 0), 1);
  EXPECT_EQ(settings.read("deleteexistingarmiesandbuildings", "exists", 0), 1);
  EXPECT_EQ(settings.read("newlevel", "level", 1), 0);
}

TEST(FailedSaves, OfTheKingsSilenceAreToldOnTheMap) {
  const TempDir files;
  skip_tutorials(files);
  files.write(kConquestAdviceFile, "");
  std::filesystem::create_directory(files.path(std::string(kConquestAdviceFile) + ".tmp"));
  StoredMap game(files, kConquestLevel);
  game.step(91);
  testing::internal::CaptureStderr();
  // The write fails here, while the advice is still up. The failure has to be held until play has
  // started, as it is looked for among the texts on the map.
  game.tap_named("obj_speechdontshowagain");
  testing::internal::GetCapturedStderr();
  game.start_playing();
  EXPECT_THAT(game.texts(),
              Contains("\"Don't show again\" is not being saved: something is in the way."));
}

// With a read-only folder no copy can be made, and a damaged file without a copy must not be
// touched. The test goes through the three ways to lose it: the progress being rewritten, a save
// deleted by another level, and a save replaced by its own.
TEST(FailedSaves, AFileThatCannotBeKeptAsideIsNeitherReplacedNorDeleted) {
  const TempDir files;
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  skip_tutorials(files);
  const std::string damaged = written_files().at(kCampaignWorldFile) + "hello\n";
  files.write(kCampaignWorldFile, damaged);
  const std::string progress = "[uptolevel]\nlevel=7\n[level2tutorial]\nlevel2t=\n";
  files.write(kProgressFile, progress);
  disk.make_read_only(true);
  testing::internal::CaptureStderr();
  TestGame game(files);
  game.step(2);
  EXPECT_THAT(game.texts(), Contains("Your progress is not being saved: its folder is read-only."));
  // Nothing has been set aside yet, so the line that names a copy must not appear. The player is
  // told only that progress is not being saved.
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("could not be read"))));
  disk.make_read_only(false);
  // The copy that failed at launch is made up for here, before the new progress replaces the
  // damaged file. Written the other way round, the damaged text would be gone.
  write_progress_file(game);
  EXPECT_EQ(files.read(kept(kProgressFile)), progress) << "kept at the next write that can";
  disk.make_read_only(true);
  // Another level would delete the save; this one would replace it.
  for (const int level : {3, kCampaignLevel}) {
    begin_island(game, level);
    save_now(game);
    EXPECT_EQ(files.read(kCampaignWorldFile), damaged);
    EXPECT_THAT(game.texts(), Contains("This island is not being saved: its folder is read-only."));
  }
  testing::internal::GetCapturedStderr();
}

TEST(FailedSaves, OfTheProgressAreReportedOnTheTitleScreen) {
  const TempDir files;
  // A folder at the file's own name, not at its draft, so that the progress can be neither read
  // nor replaced. The reason given to the player is left open below; only the start of the
  // sentence is checked.
  std::filesystem::create_directory(files.path(kProgressFile));
  TestGame game(files);
  game.step(2);
  testing::internal::CaptureStderr();
  write_progress_file(game);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(kProgressFile));
  game.step();
  EXPECT_THAT(game.texts(), Contains(testing::StartsWith("Your progress is not being saved: ")));
}

/// Whether a plain file stands at the name, not a link to one.
bool plain_file_at(const TempDir& files, std::string_view name) {
  // symlink_status looks at the link itself. Given the path alone, is_regular_file would follow a
  // link and say yes to one that points at a plain file.
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(files.path(name)));
}

/// Each of these stands at NAME.bad, which is then taken: the copy goes to NAME.2.bad, and what
/// stood there is neither followed, read nor replaced.
TEST(KeptCopies, OnlyAPlainFileCountsAsOne) {
  enum class Obstacle { kLinkToTheFile, kLinkToACopyOutside, kFolder, kPipe };
  struct Damaged {
    std::string_view file;
    std::string text;
    Keeping how;
  };
  // One file that is copied and then used, and one that is refused, so that both ways of setting a
  // file aside meet each obstacle.
  const std::vector<Damaged> damaged{
      {kProgressFile, "[uptolevel]\nlevel=7\n[level2tutorial]\nlevel2t=\n", Keeping::kCopied},
      {kCampaignWorldFile, "[save]\ncurrentlevel=slime\n", Keeping::kRefused},
  };
  for (const Damaged& each : damaged) {
    for (const Obstacle obstacle : {Obstacle::kLinkToTheFile, Obstacle::kLinkToACopyOutside,
                                    Obstacle::kFolder, Obstacle::kPipe}) {
      SCOPED_TRACE(testing::Message() << each.file << ", obstacle " << static_cast<int>(obstacle));
      const TempDir outside;
      const TempDir files;
      files.write(each.file, each.text);
      const std::string at_first = files.path(kept(each.file));
      switch (obstacle) {
        case Obstacle::kLinkToTheFile:
          // Followed, this link leads back to the damaged file, whose bytes are of course the
          // same. A comparison through the link would find a copy already made and make none.
          std::filesystem::create_symlink(files.path(each.file), at_first);
          break;
        case Obstacle::kLinkToACopyOutside:
          // The same bytes again, but outside the game's folder. A game that followed the link
          // could take this for its copy, or write into a file that is not its own.
          outside.write("copy", each.text);
          std::filesystem::create_symlink(outside.path("copy"), at_first);
          break;
        case Obstacle::kFolder:
          std::filesystem::create_directory(at_first);
          break;
        case Obstacle::kPipe:
          ASSERT_EQ(mkfifo(at_first.c_str(), 0644), 0);
          break;
      }
      // Taken without following links, as the link to the file itself may point at nothing once
      // that file has been moved. The type must be the same afterwards, so the obstacle was
      // neither removed nor replaced.
      const auto status_before = std::filesystem::symlink_status(at_first).type();
      TestGame game(files);
      game.step(2);
      const std::string copy = std::string(each.file) + ".2.bad";
      EXPECT_THAT(game.texts(), Contains(kept_line(each.file, each.how, 2)));
      // Writing the progress replaces the damaged file, after which the copy is the only place
      // where its text survives.
      if (each.file == kProgressFile) write_progress_file(game);
      EXPECT_TRUE(plain_file_at(files, copy));
      EXPECT_EQ(files.read(copy), each.text);
      EXPECT_EQ(std::filesystem::symlink_status(at_first).type(), status_before);
      if (obstacle == Obstacle::kLinkToACopyOutside) {
        EXPECT_EQ(outside.read("copy"), each.text);
      }
    }
  }
}

TEST(KeptCopies, AFileChangedWhileTheIslandPlaysIsKeptBeforeTheNextSave) {
  struct Change {
    int level;
    std::string text;
  };
  // Three ways in which a file can turn into something else during play: no save at all, a good
  // save of the wrong island, and one with a zero byte at its end. The last needs its length, 22
  // characters and the zero, or the zero would be dropped.
  const std::vector<Change> changes{
      {kConquestLevel, "my notes"},
      {kConquestLevel, written_files().at(kCampaignWorldFile)},
      {kCampaignLevel, std::string("[save]\ncurrentlevel=4\n\0", 23)},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(testing::Message() << change.level << ": " << change.text.substr(0, 20));
    const TempDir files;
    skip_tutorials(files);
    {
      TestGame game(files);
      begin_island(game, change.level);
      save_now(game);
    }
    TestGame game(files);
    continue_island(game, change.level);
    game.step(kFramesPerSecond);
    const std::string_view file = world_file_of(change.level);
    game.step(kCurtainFrames);
    // Written only once the island has been restored and its curtain has had time to open, so the
    // game has already read the earlier file. It must notice the change when it next saves, which
    // it does by itself within the 200 frames: no save_now is called here.
    files.write(file, change.text);
    game.step(200);
    EXPECT_EQ(files.read(kept(file)), change.text);
    EXPECT_NE(files.read(file), change.text) << "the island was saved again";
    EXPECT_THAT(game.texts(), Contains(kept_line(file, Keeping::kChanged)));
  }
}

// The tap causes a line, but the player leaves from the advice before the map could show it. The
// line must wait and come up on the menu instead of being lost with the island.
TEST(KeptCopies, ALineStillToBeToldWhenTheIslandIsLeftIsShownOnTheNextScreen) {
  const TempDir files;
  skip_tutorials(files);
  files.write(kConquestAdviceFile, "[speechsave]\nspeech=no\n");
  TestGame game(files);
  game.enter_afresh(RoomId::rm_randomisland);
  game.step(91);
  const auto silence = game.room.all<Instance>().where(
      [](const Instance& each) { return each.type_name() == "obj_speechdontshowagain"; });
  // Checked before first() is dereferenced: without the button there is nothing to tap.
  ASSERT_TRUE(silence.any());
  game.tap(*silence.first());
  game.room.first<MapController>()->leave(game);
  // Leaving takes a curtain, so the menu is waited for, with a limit that ends the test if it
  // never comes. The further kCurtainFrames let the curtain open before the texts are looked at.
  ASSERT_TRUE(game.step_until([&] { return game.room_id() == RoomId::rm_mainmenulevels; },
                              2 * kCurtainFrames));
  game.step(kCurtainFrames);
  EXPECT_THAT(game.texts(), Contains(kept_line(kConquestAdviceFile)));
}

TEST(DamagedConquestSettings, AreToldInOtherWordsOnceTheIslandIsLeft) {
  const TempDir files;
  play_a_conquest_island(files);
  // A line without a key spoils no value, so the settings are copied and the island goes on. The
  // same line is worded for two places, and the one that speaks of "this island" would make no
  // sense on the menu.
  files.write(kConquestSettingsFile, files.read(kConquestSettingsFile) + "junk\n");
  TestGame game(files);
  continue_island(game, kConquestLevel);
  game.step(kCurtainFrames);
  ASSERT_THAT(game.texts(), Contains(std::string(kSettingsCopiedLine.here)));
  game.room.first<MapController>()->leave(game);
  ASSERT_TRUE(game.step_until([&] { return game.room_id() == RoomId::rm_mainmenulevels; },
                              2 * kCurtainFrames));
  game.step(kCurtainFrames);
  EXPECT_THAT(game.texts(), Contains(std::string(kSettingsCopiedLine.elsewhere)));
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("this island"))));
  EXPECT_TRUE(IniFile::parse(files.read(kConquestSettingsFile)).understood())
      << "written back whole, so that the next entry finds nothing wrong";
}

TEST(DamagedConquestSettings, ThatCostTheIslandSaySoInOneLine) {
  const TempDir files;
  skip_tutorials(files);
  {
    // The second argument ends up as the seed in the settings, which lets the test find "seed=41"
    // there. With any other number with_replaced would throw.
    TestGame game(files, 41);
    begin_island(game, kConquestLevel);
    save_now(game);
  }
  const std::string save = files.read(kConquestWorldFile);
  const std::string settings =
      with_replaced(files.read(kConquestSettingsFile), "seed=41", "seed=41x");
  files.write(kConquestSettingsFile, settings);
  TestGame game(files);
  continue_island(game, kConquestLevel);
  game.step(kCurtainFrames);
  EXPECT_TRUE(game.room.exists<Portal>()) << "the island starts afresh";
  // Both the settings and the save are set aside, but the player reads one line for the two. The
  // line used when the island goes on must not appear beside it, as here the island is lost.
  EXPECT_THAT(game.texts(), Contains(std::string(kSettingsLostIslandLine.here)));
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("play goes on"))));
  game.step(9 * kFramesPerSecond);
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("could not be read"))));
  EXPECT_EQ(files.read(kept(kConquestWorldFile)), save);
  EXPECT_EQ(files.read(kept(kConquestSettingsFile)), settings);
}

TEST(FailedSaves, OfTheConquestSettingsAreMadeGoodWhole) {
  const TempDir files;
  skip_tutorials(files);
  const std::string draft = files.path(std::string(kConquestSettingsFile) + ".tmp");
  std::filesystem::create_directory(draft);
  {
    testing::internal::CaptureStderr();
    TestGame game(files);
    // The settings cannot be written at entry, so the size chosen exists only in memory. The save
    // after the folder is removed must write all of the settings, not only the marks that change
    // with play: the next game has to find size 3 and four factions.
    begin_island(game, kConquestLevel, 3);
    testing::internal::GetCapturedStderr();
    std::filesystem::remove(draft);
    save_now(game);
  }
  TestGame game(files);
  continue_island(game, kConquestLevel);
  game.step(kCurtainFrames);
  EXPECT_FALSE(game.room.exists<Portal>()) << "the island goes on";
  EXPECT_EQ(game.globals.islandsize, 3);
  EXPECT_EQ(game.globals.totalfactions, 4);
  EXPECT_TRUE(kept_copies(files, kConquestSettingsFile).empty());
}

TEST(FailedSaves, AnIslandWhoseFolderWasRemovedCanStillBeContinued) {
  const TempDir files;
  play_a_conquest_island(files);
  {
    TestGame game(files);
    continue_island(game, kConquestLevel);
    game.step(kCurtainFrames);
    // Takes away everything during play, the folder included. For the island to go on in the next
    // game, the first one must create the folder again and write both the save and the settings,
    // though the settings had not changed since entry.
    std::filesystem::remove_all(files.path());
    game.step(400);
    game.room.first<MapController>()->leave(game);
    game.step(2 * kCurtainFrames);
  }
  TestGame game(files);
  continue_island(game, kConquestLevel);
  game.step(kCurtainFrames);
  EXPECT_FALSE(game.room.exists<Portal>()) << "the island goes on";
}

TEST(FailedSaves, ACopyThatCannotBeMadeLeavesNothingAndSaysWhy) {
  const TempDir files;
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  skip_tutorials(files);
  const std::string damaged = written_files().at(kCampaignWorldFile) + "junk line\n";
  // The level is changed to 3 to match the island that is entered. The save is then one to be read
  // in part and copied, not one that belongs to another level.
  files.write(kCampaignWorldFile, with_replaced(damaged, "currentlevel=4", "currentlevel=3"));
  disk.fill();
  testing::internal::CaptureStderr();
  StoredMap game(files, 3);
  game.start_playing();
  game.step(600);
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(game.texts(), Contains("This island is not being saved: the disk is full."));
  // A full disk can still let an empty file be created. Such a remnant would look like a copy and
  // occupy NAME.bad, so a copy that fails has to be removed again.
  EXPECT_TRUE(kept_copies(files, kCampaignWorldFile).empty()) << "no empty copy is left";
  disk.make_room();
  // The first save with room to spare makes the copy before it replaces the damaged file, and so
  // the text of the copy is still the one from before the 600 frames of play.
  save_now(game);
  EXPECT_THAT(kept_copies(files, kCampaignWorldFile),
              testing::ElementsAre(with_replaced(damaged, "currentlevel=4", "currentlevel=3")));
  EXPECT_THAT(game.texts(), Not(Contains(testing::HasSubstr("not being saved"))));
}

TEST(FailedSaves, AProgressThatWouldGrowTooLargeToReadIsNotWritten) {
  const TempDir files;
  // Just small enough to be read: the stars would make it larger than that.
  std::string progress = "[uptolevel]\nlevel=2\n[level2tutorial]\nlevel2t=1\n[notes]\nnote=";
  // The length of the opening lines cancels out, as size() is taken before the padding is added:
  // the file comes to kLargestFile less 100, plus the line end, which is 99 bytes under the limit.
  // The stars set below need more than that.
  progress += std::string(Storage::kLargestFile - progress.size() - 100, 'a') + "\n";
  files.write(kProgressFile, progress);
  {
    TestGame game(files);
    game.step(2);
    game.globals.progress.uptolevel = kEveryLevelOpen;
    for (int goal = 1; goal <= stars_offered(3); ++goal) game.globals.progress.star(3, goal) = true;
    testing::internal::CaptureStderr();
    write_progress_file(game);
    testing::internal::GetCapturedStderr();
    game.step();
    EXPECT_THAT(game.texts(),
                Contains("Your progress is not being saved: it has grown too large."));
  }
  // The old file stays as it was, and the next launch reads level 2 from it. Had the larger text
  // been written, that launch would have refused it for its size and the player would have lost
  // the old progress as well.
  EXPECT_EQ(files.read(kProgressFile), progress);
  TestGame next(files);
  next.step(2);
  EXPECT_EQ(next.globals.progress.uptolevel, 2);
}

}  // namespace
}  // namespace oozeholm
