/*
 * Tests IniFile, the text form of saved numbers, and Storage, which puts such files on disk and
 * keeps what it did not write itself. A save goes to a draft named .tmp and then takes the place
 * of the old file; a file that is refused or was changed by another program is first kept under a
 * name ending in .bad. Storage remembers between calls what it last saw, why a write failed and
 * what it kept, so the order of calls in a test matters. Full and read-only disks, lost rights and
 * killed processes are staged for real.
 */
#include "platform/storage.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/ini_file.h"
#include "support/kept_aside.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace oozeholm {
namespace {

/// Judges that decide the same of every file.
Verdict use(const IniFile&) { return Verdict::kUse; }
Verdict use_and_copy(const IniFile&) { return Verdict::kUseAndCopy; }
Verdict refuse(const IniFile&) { return Verdict::kRefuse; }

TEST(IniFile, KeepsOrderKeysAndEveryDigit) {
  IniFile file;
  // The keys 10 and 010 stay apart, as they are text and not numbers, and a second write to x
  // changes its value but not its place.
  file.write("b", "10", 0.1 + 0.2);
  file.write("a", "x", 1);
  file.write("b", "010", 4294967295);
  file.write("a", "x", -2.5);
  EXPECT_EQ(file.to_text(), "[b]\n10=0.30000000000000004\n010=4294967295\n[a]\nx=-2.5\n");
  EXPECT_EQ(IniFile::parse(file.to_text()).read("b", "10", 0), 0.1 + 0.2);
}

TEST(IniFile, FindsEveryKeyAmongVeryManyAsTheyGrowAndGo) {
  IniFile file;
  constexpr int kSections = 3000;
  for (int number = 0; number < kSections; ++number) {
    const std::string section = "s" + std::to_string(number % 1000);
    file.write(section, "k" + std::to_string(number), number);
  }
  // The even numbers go, which empties the sections with an even number. An emptied section is
  // left out of the text, so s3 follows s1.
  for (int number = 0; number < kSections; number += 2) {
    file.erase("s" + std::to_string(number % 1000), "k" + std::to_string(number));
  }
  // s0 comes back in its first place, not at the end.
  file.write("s0", "k0", -1);
  const IniFile read = IniFile::parse(file.to_text());
  for (const IniFile* each : {static_cast<const IniFile*>(&file), &read}) {
    EXPECT_EQ(each->read("s0", "k0", 0), -1);
    EXPECT_FALSE(each->has("s2", "k2"));
    EXPECT_EQ(each->read("s999", "k2999", 0), 2999);
    EXPECT_EQ(each->read("s1", "k1001", 0), 1001);
    EXPECT_FALSE(each->has("s1", "k1000"));
  }
  EXPECT_THAT(read.to_text(),
              testing::StartsWith("[s0]\nk0=-1\n[s1]\nk1=1\nk1001=1001\nk2001=2001\n[s3]\n"));
}

TEST(IniFile, SkipsWhatIsMalformed) {
  // Blanks and the carriage return around good are dropped. The 9 stands under a broken heading,
  // so it must not replace the 3.
  const IniFile file = IniFile::parse(
      "stray=1\n[s]\r\n good = 3 \r\nno equals\nnan=nan\ninf=inf\nhuge=1e999\nword=two\n"
      "mixed=4x\nempty=\nlarge=1e30\n[broken\ngood=9");
  EXPECT_EQ(file.read("s", "good", 7), 3);
  for (const char* key : {"stray", "nan", "inf", "huge", "word", "mixed", "empty", "absent"}) {
    EXPECT_EQ(file.read("s", key, 7), 7) << key;
  }
  // 1e30 fits a double but no int, so it has to be limited to 1 to 6 before it is converted.
  EXPECT_EQ(file.read_int("s", "large", 0, 1, 6), 6);
}

TEST(IniFile, KnowsWhetherItUnderstoodTheWholeText) {
  struct Case {
    const char* what;
    std::string text;
    bool understood;
    bool unreadable = false;
  };
  // Texts with zero bytes are given their length, as they would otherwise end at the first zero.
  // Some literals are split before the 1, because \0 followed by 1 would read as one octal escape.
  const std::vector<Case> cases{
      {"as the game writes it", "[a]\nk=1\n\n[b]\nk=2\nk=2\n", true},
      {"a key of another program", "[a]\nk=1\n[x]\nname=Bob\n", true},
      {"a line of no key", "[a]\nk=1\nhello\n", false},
      {"a key under a broken heading", "[a]\nk=1\n[b}\nk=7\n", false},
      {"a key under no heading", "k=1\n[a]\nk=1\n", false},
      {"an empty heading", "[]\nk=1\n[a]\nk=1\n", false},
      {"a key without a name", "[a]\nk=1\n=4\n", false},
      {"a second value of a key", "[a]\nk=1\nk=2\n", false},
      {"a blank value that is asked for", "[a]\nk=\n", false},
      {"a word that is asked for", "[a]\nk=one\n", false},
      {"a line of bytes of no text", std::string("[a]\nk=1\n\0\x01", 10), false},
      {"bytes of no text in another line", std::string("[a]\nk=1\nj=7\0\n", 12), false},
      {"nothing but bytes of no text", std::string("\0\x01\n\x02", 4), false, true},
      {"UTF-16, little end first",
       std::string("\xFF\xFE[\0a\0]\0\n\0k\0=\0"
                   "1\0",
                   16),
       true},
      {"UTF-16, big end first",
       std::string("\xFE\xFF\0[\0a\0]\0\n\0k\0=\0"
                   "1",
                   16),
       true},
      {"UTF-16 cut in half", std::string("\xFF\xFE[\0a", 5), false, true},
      {"UTF-16 without its mark",
       std::string("[\0a\0]\0\n\0k\0=\0"
                   "1\0",
                   14),
       false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const IniFile file = IniFile::parse(each.text);
    // A value is judged when it is asked for, so the word in section x does no harm, while k=one
    // makes the text one that was not understood.
    static_cast<void>(file.number("a", "k"));
    EXPECT_EQ(file.understood(), each.understood);
    EXPECT_EQ(file.unreadable(), each.unreadable);
    if (each.understood) {
      EXPECT_EQ(file.read("a", "k", 0), 1);
    }
  }
  // With every key asked for, a rewrite from what was read would lose nothing.
  const IniFile file = IniFile::parse("[a]\nk=1\nj=2\n");
  static_cast<void>(file.number("a", "k"));
  // With true, keys that nobody asked for count as well: j stands in the way until has asks for
  // it.
  EXPECT_FALSE(file.understood(true));
  EXPECT_TRUE(file.has("a", "j"));
  EXPECT_TRUE(file.understood(true));
  EXPECT_FALSE(IniFile::parse("[a]\nk=1\nj=x\n").all_numbers());
  EXPECT_TRUE(IniFile::parse("[a]\nk=1\nj=2\n").all_numbers());
}

TEST(Storage, ReadingCreatesNothing) {
  const TempDir files;
  const Storage storage(files.path("data"));
  // The folder is not there either, and reading must not make it.
  EXPECT_EQ(storage.load("a.ini").read("s", "k", 5), 5);
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST(Storage, AFailedWriteLeavesTheOldFileAndSaysWhyInPlainWords) {
  const TempDir files;
  // The mount has to be in place before storage makes its folder, or the data would land on the
  // ordinary disk.
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  Storage storage(files.path("data"));
  IniFile file;
  file.write("s", "k", 1);
  ASSERT_TRUE(storage.save("a.ini", file));

  file.write("s", "k", 2);
  // The two wordings go separate ways: write_failure gives the plain one, standard error the
  // system's together with the draft's name.
  const auto fails_with = [&](std::string_view words, std::string_view system_words) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save("a.ini", file));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("a.ini.tmp"), testing::HasSubstr(system_words),
                               testing::EndsWith("\n")));
    EXPECT_EQ(storage.write_failure("a.ini"), words);
    EXPECT_EQ(files.read("data/a.ini"), "[s]\nk=1\n");
  };
  disk.fill();
  fails_with("the disk is full", "No space left on device");
  disk.make_room();
  disk.make_read_only(true);
  fails_with("its folder is read-only", "Read-only file system");
  disk.make_read_only(false);
  // A folder at the draft's name stops the save before a.ini is touched.
  std::filesystem::create_directory(files.path("data/a.ini.tmp"));
  fails_with("something is in the way", "Is a directory");
  std::filesystem::remove(files.path("data/a.ini.tmp"));
  EXPECT_TRUE(storage.save("a.ini", file));
  EXPECT_FALSE(storage.write_failure("a.ini"));
}

TEST(Storage, ADraftIsAlwaysAFreshFile) {
  const TempDir files;
  Storage storage(files.path());
  IniFile file;
  file.write("s", "k", 1);
  files.write("elsewhere.ini", "mine");
  // Writing through this link would overwrite elsewhere.ini, and opening a pipe that nobody reads
  // would hang the save.
  std::filesystem::create_symlink(files.path("elsewhere.ini"), files.path("linked.ini.tmp"));
  ASSERT_EQ(mkfifo(files.path("piped.ini.tmp").c_str(), 0644), 0);
  for (const std::string_view name : {"linked.ini", "piped.ini"}) {
    EXPECT_TRUE(storage.save(name, file)) << name;
    EXPECT_EQ(files.read(name), "[s]\nk=1\n");
    // exists on the path alone would follow a link; symlink_status looks at the name itself.
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(files.path(std::string(name) + ".tmp"))));
  }
  EXPECT_EQ(files.read("elsewhere.ini"), "mine");

  std::filesystem::create_symlink(files.path("elsewhere.ini"), files.path("left.ini.tmp"));
  ASSERT_EQ(mkfifo(files.path("right.ini.tmp").c_str(), 0644), 0);
  std::filesystem::create_directory(files.path("folder.ini.tmp"));
  const std::array<std::string_view, 3> names{"left.ini", "right.ini", "folder.ini"};
  // Removing the link must leave its target alone, and the folder is no draft and stays.
  storage.remove_drafts(names);
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::symlink_status(files.path("left.ini.tmp"))));
  EXPECT_FALSE(std::filesystem::exists(files.path("right.ini.tmp")));
  EXPECT_TRUE(std::filesystem::is_directory(files.path("folder.ini.tmp")));
  EXPECT_EQ(files.read("elsewhere.ini"), "mine");
}

TEST(Storage, KeepsEachRefusedFileUnderANewNameAndTheSameBytesOnce) {
  const TempDir files;
  Storage storage(files.path());
  storage.keep_together("a.ini", "pair.ini");
  // The third text equals the first, so a.ini.bad already holds it and no third copy is made.
  for (const std::string_view text : {"one", "two", "one"}) {
    files.write("a.ini", text);
    files.write("pair.ini", "[b]\nk=1\n");
    EXPECT_FALSE(storage.open("a.ini", refuse));
  }
  EXPECT_EQ(files.read("a.ini.bad"), "one");
  EXPECT_EQ(files.read("a.ini.2.bad"), "two");
  EXPECT_FALSE(std::filesystem::exists(files.path("a.ini.3.bad")));
  EXPECT_FALSE(std::filesystem::exists(files.path("a.ini")));
  // The companion's copy takes the number of the file that it goes with.
  files.write("pair.ini.3.bad", "taken");
  files.write("a.ini", "three");
  storage.open("a.ini", refuse);
  // a.ini.3.bad is free, but pair.ini.3.bad is not, so both move on to 4.
  EXPECT_EQ(files.read("a.ini.4.bad"), "three");
  EXPECT_EQ(files.read("pair.ini.4.bad"), "[b]\nk=1\n");
  EXPECT_EQ(files.read("pair.ini"), "[b]\nk=1\n");
  const auto refused = [](std::string copy) {
    return KeptFile{"a.ini", Keeping::kRefused, std::move(copy)};
  };
  // The list has one entry per new copy of a.ini: the repeated text and the companion add none.
  EXPECT_EQ(storage.take_kept(),
            (std::vector<KeptFile>{refused("a.ini.bad"), refused("a.ini.2.bad"),
                                   refused("a.ini.4.bad")}));
}

TEST(Storage, KeepsWhatALinkLeadsToAsAPlainFileAndReadsALargeKeptFileNoFurtherThanItNeeds) {
  const TempDir outside;
  const TempDir files;
  Storage storage(files.path());
  outside.write("mine.ini", "[s]\nk=x\n");
  std::filesystem::create_symlink(outside.path("mine.ini"), files.path("a.ini"));
  // Far larger than memory, were it read whole; it takes no room on the disk.
  files.write("a.ini.bad", "");
  // A comparison with the 8 bytes of the refused file can stop as soon as the two differ.
  std::filesystem::resize_file(files.path("a.ini.bad"), std::uintmax_t{64} << 30);
  EXPECT_FALSE(storage.open("a.ini", refuse));
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::symlink_status(files.path("a.ini.2.bad"))));
  EXPECT_EQ(files.read("a.ini.2.bad"), "[s]\nk=x\n");
  // The link goes from the folder, while the file it led to stays where it is and keeps its bytes.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(files.path("a.ini"))));
  EXPECT_EQ(outside.read("mine.ini"), "[s]\nk=x\n");
}

TEST(Storage, MovesALinkAsideThatLeadsToWhatCannotBeRead) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can stage a file that the game may not read";
  const TempDir outside;
  const TempDir files;
  outside.write("secret.ini", "[s]\nk=1\n");
  ASSERT_EQ(chmod(outside.path("secret.ini").c_str(), 0600), 0);
  std::filesystem::create_symlink(outside.path("secret.ini"), files.path("a.ini"));
  IniFile file;
  file.write("s", "k", 2);
  {
    // Rights are given up for this block alone; the check of secret.ini below needs them again.
    const AsNobody nobody(files.path());
    Storage storage(files.path());
    EXPECT_FALSE(storage.open("a.ini", use));
    // The bytes cannot be read and so not copied. The link itself is renamed to a.ini.bad, and the
    // save finds the name free.
    EXPECT_TRUE(storage.save("a.ini", file)) << storage.write_failure("a.ini").value_or("");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(files.path("a.ini.bad")));
  EXPECT_EQ(files.read("a.ini"), "[s]\nk=2\n");
  EXPECT_EQ(outside.read("secret.ini"), "[s]\nk=1\n");
}

TEST(Storage, TakesTheNextNumberWhereSomethingStandsAtAKeptName) {
  const TempDir files;
  Storage storage(files.path());
  // The name without a number counts as the first, so the next one tried is 2.
  std::filesystem::create_directory(files.path("a.ini.bad"));
  files.write("a.ini", "one");
  EXPECT_FALSE(storage.open("a.ini", refuse));
  EXPECT_EQ(files.read("a.ini.2.bad"), "one");
}

TEST(Storage, LeavesAFileAloneThatItCannotKeepAsideUntilItCan) {
  const TempDir files;
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  Storage storage(files.path());
  IniFile replacement;
  replacement.write("s", "k", 2);
  // The two verdicts differ in whether the caller may use the content, but both owe a copy before
  // a.ini may be replaced or deleted.
  for (const Verdict verdict : {Verdict::kRefuse, Verdict::kUseAndCopy}) {
    SCOPED_TRACE(verdict == Verdict::kRefuse ? "refused" : "copied");
    files.write("a.ini", "[s]\nk=x\n");
    disk.make_read_only(true);
    testing::internal::CaptureStderr();
    const auto opened = storage.open("a.ini", [&](const IniFile&) { return verdict; });
    EXPECT_EQ(opened.has_value(), verdict == Verdict::kUseAndCopy);
    EXPECT_EQ(storage.usable("a.ini"), verdict == Verdict::kUseAndCopy);
    EXPECT_EQ(storage.write_failure("a.ini"), "its folder is read-only");
    EXPECT_TRUE(storage.take_kept().empty()) << "nothing was kept, so nothing is to be told";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a.ini"));
    // Only one capture of standard error can run at a time, so each is fetched before the next
    // begins, even where its text is not checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save("a.ini", replacement));
    EXPECT_FALSE(storage.discard("a.ini"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(files.read("a.ini"), "[s]\nk=x\n");
    EXPECT_EQ(storage.write_failure("a.ini"), "its folder is read-only");
    // A judge that can use the file does not lift the hold.
    EXPECT_TRUE(storage.open("a.ini", use));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save("a.ini", replacement));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(files.read("a.ini"), "[s]\nk=x\n");

    // Once the way is clear, the next save keeps the file first.
    disk.make_read_only(false);
    EXPECT_TRUE(storage.save("a.ini", replacement));
    EXPECT_EQ(files.read("a.ini.bad"), "[s]\nk=x\n");
    EXPECT_EQ(files.read("a.ini"), "[s]\nk=2\n");
    EXPECT_FALSE(storage.write_failure("a.ini"));
    const Keeping how = verdict == Verdict::kRefuse ? Keeping::kRefused : Keeping::kCopied;
    // take_kept hands over its list once: the second round sees its own entry and not that of the
    // first.
    EXPECT_EQ(storage.take_kept(), (std::vector<KeptFile>{{"a.ini", how, "a.ini.bad"}}));
    // Left in place, this copy would match the same bytes in the second round, and nothing new
    // would be kept.
    std::filesystem::remove(files.path("a.ini.bad"));
  }
}

TEST(Storage, DiscardsOnlyWhatItUnderstood) {
  const TempDir files;
  Storage storage(files.path());
  files.write("mine.ini", "[s]\nk=1\n");
  files.write("strange.ini", "[s]\nk=one\n");
  EXPECT_TRUE(storage.discard("mine.ini"));
  // The value is a word and not a number, so the file is kept under .bad instead of deleted. The
  // name is free either way, which counts as success.
  EXPECT_TRUE(storage.discard("strange.ini"));
  EXPECT_TRUE(storage.discard("absent.ini"));
  EXPECT_FALSE(std::filesystem::exists(files.path("mine.ini")));
  EXPECT_FALSE(std::filesystem::exists(files.path("mine.ini.bad")));
  EXPECT_EQ(files.read("strange.ini.bad"), "[s]\nk=one\n");
}

/// Every name that begins with NAME and ends in .bad.
std::vector<std::string> kept_names(const TempDir& files, std::string_view name) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(files.path())) {
    const std::string each = entry.path().filename().string();
    if (each.starts_with(std::string(name) + ".") && each.ends_with(".bad")) names.push_back(each);
  }
  // A directory is listed in no fixed order.
  std::ranges::sort(names);
  return names;
}

TEST(Storage, ACopyThatFailsLeavesNothingBehindAndSaysWhy) {
  const TempDir files;
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  Storage storage(files.path());
  files.write("a.ini", "[s]\nk=x\n");
  disk.fill();
  testing::internal::CaptureStderr();
  // The content can be used although its copy failed; the copy is then owed by the next save.
  EXPECT_TRUE(storage.open("a.ini", use_and_copy));
  IniFile replacement;
  replacement.write("s", "k", 2);
  // Each save tries the copy again, so a half-written one left by any try would show up in
  // kept_names.
  for (int save = 0; save < 3; ++save) EXPECT_FALSE(storage.save("a.ini", replacement));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("No space left on device"));
  EXPECT_EQ(storage.write_failure("a.ini"), "the disk is full");
  EXPECT_THAT(kept_names(files, "a.ini"), testing::IsEmpty());
  EXPECT_EQ(files.read("a.ini"), "[s]\nk=x\n");

  disk.make_room();
  EXPECT_TRUE(storage.save("a.ini", replacement));
  EXPECT_THAT(kept_names(files, "a.ini"), testing::ElementsAre("a.ini.bad"));
  EXPECT_EQ(files.read("a.ini.bad"), "[s]\nk=x\n");
}

TEST(Storage, SaysSoWhenEveryNameForACopyIsTaken) {
  const TempDir files;
  Storage storage(files.path());
  // The first name carries no number, and an empty file does not equal a.ini, so none of the 10000
  // can serve as its copy.
  for (int number = 1; number <= 10'000; ++number) {
    files.write(number == 1 ? "a.ini.bad" : "a.ini." + std::to_string(number) + ".bad", "");
  }
  files.write("a.ini", "[s]\nk=x\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(storage.open("a.ini", refuse));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("every name"));
  EXPECT_EQ(storage.write_failure("a.ini"), "no name is left for its copy");
  EXPECT_EQ(files.read("a.ini"), "[s]\nk=x\n");
}

TEST(Storage, NeverWritesWhatItWouldNotReadBack) {
  const TempDir files;
  Storage storage(files.path());
  files.write("a.ini", "[s]\nk=1\n");
  ASSERT_TRUE(storage.open("a.ini", use));
  // The note alone has kLargestFile letters, so with the lines around it the text is over the
  // limit.
  const IniFile file =
      IniFile::parse("[s]\nk=2\n[notes]\nnote=" + std::string(Storage::kLargestFile, 'a'));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(storage.save("a.ini", file));
  storage.save_in_background("a.ini", file.to_text());
  // Waits until the background save is over, so that the capture and write_failure cover it too.
  storage.finish_saving();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a.ini"));
  EXPECT_EQ(storage.write_failure("a.ini"), "it has grown too large");
  EXPECT_EQ(files.read("a.ini"), "[s]\nk=1\n");
}

TEST(Storage, KeepsAFileThatChangedSinceItWasLastSeenBeforeReplacingIt) {
  const TempDir files;
  Storage storage(files.path());
  IniFile file;
  file.write("s", "k", 1);
  files.write("a.ini", "[s]\nk=0\n");
  ASSERT_TRUE(storage.open("a.ini", use));
  // open has seen these bytes, so they are replaced without a copy.
  EXPECT_TRUE(storage.save("a.ini", file));
  EXPECT_TRUE(storage.as_last_seen("a.ini"));
  storage.save_in_background("a.ini", "[s]\nk=2\n");
  EXPECT_TRUE(storage.as_last_seen("a.ini")) << "what the background wrote was seen";
  EXPECT_TRUE(storage.save("a.ini", file));
  EXPECT_TRUE(storage.take_kept().empty()) << "only the game wrote it";

  // Touched, or written again with the same bytes, it has not changed.
  ASSERT_EQ(utimensat(AT_FDCWD, files.path("a.ini").c_str(), nullptr, 0), 0);
  EXPECT_TRUE(storage.as_last_seen("a.ini"));
  EXPECT_TRUE(storage.save("a.ini", file));
  EXPECT_TRUE(storage.take_kept().empty());

  // Written by another program, in place or as a new file, or never read at all.
  files.write("a.ini", "my notes");
  // Asking does not make the change a seen one: the save after it still keeps the notes.
  EXPECT_FALSE(storage.as_last_seen("a.ini"));
  storage.save_in_background("a.ini", file.to_text());
  files.write("b.ini", "[s]\nk=7\n");
  EXPECT_TRUE(storage.save("b.ini", file));
  EXPECT_EQ(files.read("a.ini.bad"), "my notes");
  EXPECT_EQ(files.read("b.ini.bad"), "[s]\nk=7\n");
  EXPECT_EQ(files.read("a.ini"), file.to_text());
  EXPECT_EQ(storage.take_kept(),
            (std::vector<KeptFile>{{"a.ini", Keeping::kChanged, "a.ini.bad"},
                                   {"b.ini", Keeping::kChanged, "b.ini.bad"}}));
  // A deletion judges for itself: a file of numbers goes, whoever wrote it.
  files.write("c.ini", "[s]\nk=7\n");
  EXPECT_TRUE(storage.discard("c.ini"));
  EXPECT_FALSE(std::filesystem::exists(files.path("c.ini")));
  // A file that is gone does not count as last seen.
  EXPECT_FALSE(storage.as_last_seen("c.ini"));
}

TEST(Storage, ASaveThatCannotBeStartedIsAFailedSave) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can take away the right to make threads";
  const TempDir files;
  constexpr uid_t kNobody = 65534;
  // The child saves as nobody and needs the right to write here.
  ASSERT_EQ(chown(files.path().c_str(), kNobody, kNobody), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // As nobody, with no room for one more process or thread.
    const rlimit none{0, 0};
    // The group goes first, since setgid fails once root is given up. The process limit does not
    // bind root, so it has its effect only after the user has changed.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0 || setrlimit(RLIMIT_NPROC, &none) != 0) {
      _exit(2);
    }
    Storage storage(files.path());
    storage.save_in_background("a.ini", "[s]\nk=1\n");
    storage.finish_saving();
    // Exit codes tell the cases apart: 0 for the expected words, 1 for others, 2 for a failed
    // setup. _exit skips the exit handlers copied from the parent.
    _exit(storage.write_failure("a.ini") == "the save could not be started" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // An exception that nobody catches ends the child by a signal, not by an exit code.
  ASSERT_TRUE(WIFEXITED(status)) << "the save's start was not caught";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DataFolder, MustBeNamedAndBeAFolderOrNotYetMade) {
  const TempDir files;
  files.write("plain", "");
  std::filesystem::create_directory(files.path("folder"));
  std::filesystem::create_symlink(files.path("nowhere"), files.path("dangling"));
  std::filesystem::create_symlink(files.path("folder"), files.path("linked"));
  // A link to itself never resolves, which stages the error of too many levels.
  std::filesystem::create_symlink(files.path("loop"), files.path("loop"));
  struct Case {
    std::string folder;
    std::optional<std::string> refusal;
  };
  // A refusal names the part of the path that is at fault: for plain/sub/deeper that is plain.
  // Folders still to be made are accepted, as long as nothing above them stands in the way.
  const std::vector<Case> cases{
      {"", "no folder is named"},
      {files.path("plain"), files.path("plain") + " is not a folder"},
      {files.path("plain/sub/deeper"), files.path("plain") + " is not a folder"},
      {files.path("dangling"), files.path("dangling") + " is a link to nothing"},
      {files.path("dangling/sub"), files.path("dangling") + " is a link to nothing"},
      {files.path("loop"), files.path("loop") + ": too many levels of symbolic links"},
      {files.path(), std::nullopt},
      {files.path("linked"), std::nullopt},
      {files.path("not yet made"), std::nullopt},
      {files.path("new/sub"), std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Storage::unusable_folder(each.folder), each.refusal) << each.folder;
  }
}

TEST(Storage, ASaveInTheBackgroundEndsBeforeAnyReadDeleteOrExit) {
  const TempDir files;
  // A million blanks draw out the write without changing what is read.
  const std::string slow_to_write = "[s]\nk=1\n" + std::string(1'000'000, ' ');
  {
    Storage storage(files.path());
    storage.save_in_background("read.ini", slow_to_write);
    EXPECT_EQ(storage.load("read.ini").read("s", "k", 0), 1);
    storage.save_in_background("deleted.ini", slow_to_write);
    // If the write were still running, it could put the file back after the deletion.
    storage.discard("deleted.ini");
    // Nothing waits for this one but storage's destructor at the end of the block.
    storage.save_in_background("last.ini", slow_to_write);
  }
  EXPECT_EQ(files.read("last.ini").size(), slow_to_write.size());
  EXPECT_FALSE(std::filesystem::exists(files.path("deleted.ini")));
}

TEST(Storage, AProcessKilledDuringASaveLeavesOneWholeFile) {
  const TempDir files;
  // The versions differ in letter and length, so a cut or mixed file equals neither.
  const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
  files.write("world.ini", versions[0]);
  for (unsigned round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Storage storage(files.path());
      for (std::size_t i = 0;; ++i) storage.save_in_background("world.ini", versions[i % 2]);
    }
    // The kill comes 0 to 9750 microseconds in, so that the rounds hit different stages of a save.
    usleep(round * 250);
    kill(child, SIGKILL);
    // Without the wait, the child might still be ending while its file is read, and it would stay
    // behind as a zombie.
    waitpid(child, nullptr, 0);
    const std::string left = files.read("world.ini");
    ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
  }
}

}  // namespace
}  // namespace oozeholm
