/*
 * Checks the text commands of the driver: one line goes in, and one JSON answer comes out. The
 * first test plays a short session in which each command builds on the state left by the one
 * before. The other two cover refusals and a failed write.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace oozeholm {
namespace {

using nlohmann::json;

class DriverTest : public testing::Test {
 protected:
  json ask(const std::string& line) { return json::parse(driver.answer(line)); }

  // Declared before the driver, which is built on this folder and must be destroyed before it.
  TempDir files;
  Driver driver{files.path(), 1};
};

TEST_F(DriverTest, PlaysAndInspectsTheGame) {
  EXPECT_EQ(driver.answer("step 3"), R"({"frame":3,"room":"rm_mainmenu"})");
  EXPECT_THAT(ask("texts"), testing::Contains("Start"));
  ask("press 10 10");
  ask("move 600 320");
  ask("release");
  EXPECT_EQ(ask("step 1")["room"], "rm_mainmenulevels");
  EXPECT_EQ(ask("sounds"), json({"sound_mainmenumusic", "sound_click3"}));
  EXPECT_EQ(ask("sounds"), json::array());

  const json level = ask("list obj_main_menu_levelselect")[2];
  EXPECT_EQ(level["level"], 3);
  ask("poke " + level["id"].dump() + " levellocked 0");
  // Three frames, one after the release and two for the tap make six: the count runs on across
  // rooms, and press, move, release and poke add nothing.
  EXPECT_EQ(ask("tap " + level["x"].dump() + " " + level["y"].dump())["frame"], 6);
  EXPECT_EQ(ask("list obj_main_menu_levelselect")[2]["sprite"], "spr_main_menu_chooselevelconfirm");

  // The view stops at the room's edge: 2456 less the view's width of 1200 is 1256.
  EXPECT_EQ(ask("look 9000 0"),
            json::parse(R"({"x":1256,"y":0,"room_width":2456,"room_height":700})"));
  ask("room rm_mainmenulevels");
  EXPECT_EQ(ask("view")["x"], 9);
  EXPECT_EQ(ask("list par_redslime"), json::array());

  ask("set redheavyslimes 20");
  EXPECT_EQ(ask("get redheavyslimes"), 20);

  ask("screenshot " + files.path("shot.png"));
  // In a PNG, bytes 12 to 23 hold the IHDR tag, width and height, here 0x04b0 = 1200 and 0x02bc =
  // 700. The explicit length keeps the zero bytes in the string.
  EXPECT_EQ(files.read("shot.png").substr(12, 12), std::string("IHDR\0\0\x04\xb0\0\0\x02\xbc", 12));
}

TEST_F(DriverTest, RefusesWhatItCannotDoAndChangesNothing) {
  for (const char* line :
       {"", "dance", "step", "step -1", "step 1.5", "step 1 2", "tap 1 x", "tap nan 1", "room rm_x",
        "list obj_x", "get x", "get \xff", "set uptolevel 99", "set coins 1e99", "poke 9999 x 1",
        "poke 1 nothing 1", "poke 1 timer12 1", "screenshot /no/such/folder.png"}) {
    // ask() parses the answer, so even the line with a stray 0xff byte must get valid JSON back.
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  EXPECT_EQ(ask("step 0")["frame"], 0);
  EXPECT_EQ(ask("get uptolevel"), 1);
}

TEST_F(DriverTest, SaysWhyAScreenshotCouldNotBeWritten) {
  // On Linux /dev/full opens normally and fails on writing, unlike the missing folder above.
  EXPECT_EQ(ask("screenshot /dev/full")["error"],
            "cannot write /dev/full: No space left on device");
}

}  // namespace
}  // namespace oozeholm
