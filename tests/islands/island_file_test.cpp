/*
 * Feeds island descriptions as text to read_island and checks two outcomes. Valid text gives
 * records that furnish_campaign_island turns into instances with the stated values, and a faulty
 * statement throws an error that says where it is. Both tests append their own statements to one
 * base text with two towns.
 */
#include "islands/island_file.h"

#include <gmock/gmock.h>

#include "ground/roads.h"
#include "islands/campaign.h"
#include "support/test_game.h"

namespace oozeholm {
namespace {

// Town 2 comes before town 1 and runs over two lines, so neither the order nor the layout of the
// text matches the towns' numbers.
const std::string kTwoTowns = R"(island size=40,20 climate=autumn
land width=14 9,10 31,10  # a comment
town 2 grey at=28,10 level=2 stock=100 collectors=2
     food=-60,-40 resources=0,60
town 1 green at=10,10 level=1 stock=200 workers=2 collectors=1 food=-60,-40 resources=0,60
road t1 19,8 t2
)";

TEST(IslandFile, TheLaterLevelsRecordsBecomeInstances) {
  const IslandRecords island = read_island(kTwoTowns + R"(
cells 40 40
plot 1.1 at=6,10
plot 2.1 at=28,6
mine 2.2 at=33,9 dropoff=-20,18 waiting=20
building 1.1 farm
building 2.1 shrine food=30
army red at=20,4 slingers=3 spear=5 kings=1
arrow 1 2 angle=0 label=112
defence 2 15,9 1 23,9
waypoint 3 towns=1,2 at=19,8
)");
  const TempDir files;
  TestGame game(files, [&](Game& empty) { furnish_campaign_island(empty, island); });
  Room& room = game.room;

  // Town 2 is written first and is thus the first in the room. Its two plots are plot 2.1 and the
  // mine on 2.2.
  EXPECT_EQ(room.first<Town>()->linkedtotown, 2);
  EXPECT_EQ(room.first<Town>()->totalbuildingplots, 2);
  EXPECT_EQ(room.first<Mine>()->slimeresources, 20);
  EXPECT_EQ(room.first<Shrine>()->slimeworkers, 3);
  EXPECT_EQ(room.first<Farm>()->frames_left(Building::kTakePlot), 4);
  EXPECT_EQ(room.first<SharingArrow>()->linkedwithtowns, 112);
  EXPECT_EQ(room.first<AiPoint>()->defencepoint, 2);
  EXPECT_EQ(room.first<ShareRoutePoint>()->waypoint, 3);
  const Army& army = *room.first<Army>();
  EXPECT_EQ(army.units[UnitKind::kSlinger], 3);
  EXPECT_EQ(army.units[UnitKind::kSpear], 5);
  EXPECT_THAT(marker_spots(island.ground), testing::Contains(army.position()));
  game.check_scene();
}

TEST(IslandFile, AFaultNamesItsLine) {
  const std::pair<std::string, std::string> cases[]{
      {"lake 3,3", "\"lake\" is not a keyword"},
      {"plot 1.1 at=6,10 tres=2", "\"tres=2\" does not belong here"},
      {"plot 1.1", "\"at\" is missing"},
      {"plot 3.1 at=6,10", "there is no town 3"},
      {"camp 2.1", "territory 2 has no plot 1"},
      {"army pink at=t1", "\"pink\" is none of"},
      {"road t1 10,1x", "\"1x\" is not a number"},
      {"road 10,1 t1", "10,1 is water"},
      {"cells 40 4000", "the territory has room for only"},
  };
  // The base text has six lines and ends with a line break, so each appended statement is the
  // seventh.
  for (const auto& [statement, message] : cases) {
    EXPECT_THAT(
        [&] { read_island(kTwoTowns + statement); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 7: " + message)));
  }
}

}  // namespace
}  // namespace oozeholm
