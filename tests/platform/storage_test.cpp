#include "platform/storage.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace oozeholm {
namespace {

TEST(IniFile, KeepsOrderKeysAndEveryDigit) {
  IniFile file;
  file.write("b", "10", 0.1 + 0.2);
  file.write("a", "x", 1);
  file.write("b", "010", 4294967295);
  file.write("a", "x", -2.5);
  EXPECT_EQ(file.to_text(), "[b]\n10=0.30000000000000004\n010=4294967295\n[a]\nx=-2.5\n");
  EXPECT_EQ(IniFile::parse(file.to_text()).read("b", "10", 0), 0.1 + 0.2);
}

TEST(IniFile, SkipsWhatIsMalformed) {
  const IniFile file = IniFile::parse(
      "stray=1\n[s]\r\n good = 3 \r\nno equals\nnan=nan\ninf=inf\nhuge=1e999\nword=two\n"
      "mixed=4x\nempty=\nlarge=1e30\n[broken\ngood=9");
  EXPECT_EQ(file.read("s", "good", 7), 3);
  for (const char* key : {"stray", "nan", "inf", "huge", "word", "mixed", "empty", "absent"}) {
    EXPECT_EQ(file.read("s", key, 7), 7) << key;
  }
  EXPECT_EQ(file.read_int("s", "large", 0, 1, 6), 6);
}

TEST(Storage, ReadingCreatesNothing) {
  const TempDir files;
  const Storage storage(files.path("data"));
  EXPECT_EQ(storage.load("a.ini").read("s", "k", 5), 5);
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST(Storage, AFailedWriteLeavesTheOldFileAndSaysSoOnce) {
  const TempDir files;
  Storage storage(files.path("data"));
  IniFile file;
  file.write("s", "k", 1);
  ASSERT_TRUE(storage.save("a.ini", file));

  std::filesystem::create_symlink("/dev/full", files.path("data/a.ini.tmp"));
  file.write("s", "k", 2);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(storage.save("a.ini", file));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*a.ini[^\n]*\n"));
  EXPECT_EQ(files.read("data/a.ini"), "[s]\nk=1\n");
}

TEST(Storage, ASaveInTheBackgroundEndsBeforeAnyReadDeleteOrExit) {
  const TempDir files;
  const std::string slow_to_write = "[s]\nk=1\n" + std::string(1'000'000, ' ');
  {
    Storage storage(files.path());
    storage.save_in_background("read.ini", slow_to_write);
    EXPECT_EQ(storage.load("read.ini").read("s", "k", 0), 1);
    storage.save_in_background("deleted.ini", slow_to_write);
    storage.remove("deleted.ini");
    storage.save_in_background("last.ini", slow_to_write);
  }
  EXPECT_EQ(files.read("last.ini").size(), slow_to_write.size());
  EXPECT_FALSE(std::filesystem::exists(files.path("deleted.ini")));
}

TEST(Storage, AProcessKilledDuringASaveLeavesOneWholeFile) {
  const TempDir files;
  const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
  files.write("world.ini", versions[0]);
  for (unsigned round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Storage storage(files.path());
      for (std::size_t i = 0;; ++i) storage.save_in_background("world.ini", versions[i % 2]);
    }
    usleep(round * 250);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string left = files.read("world.ini");
    ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
  }
}

}  // namespace
}  // namespace oozeholm
