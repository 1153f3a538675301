// A round trip cannot catch a field number that the writer and the reader both get wrong. These
// tests hold the format against files written by hand.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/wind_machine.h"
#include "persistence/codes.h"
#include "platform/fields.h"
#include "platform/ini_file.h"
#include "support/saved_islands.h"
#include "towns/orders.h"
#include "towns/town/construction_site.h"

namespace oozeholm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Spaces stand for line breaks.
constexpr std::string_view kTowns = R"(
[townsave]
00=2 01=1000 02=900 03=2 04=1 05=1 06=0 07=5 08=6 09=1 010=0 011=0 012=0 013=0 014=2 015=115
016=116 017=117 018=118 019=3 020=4 021=121 022=5 023=0 024=124 025=37 026=126 027=127 028=3 029=2
10=2 11=1900 12=900 113=1 122=2 123=1
)";

// A key is the record's number followed by the field's number: 011 is field 11 of record 0, and 11
// is field 1 of record 1. Field 0 usually holds the kind's code and fields 1 and 2 the position.
// The second camp and the second grey army, at y = -2000, are sentinels.
constexpr std::string_view kObjects = R"(
[findcutdowntrees] 00=660 01=1000
[camps] 00=1 01=2140 02=1006 03=3 04=5 05=4 06=2 07=1 10=1 11=180 12=-2000
[gatewall] 00=3 01=1000 02=900 03=1 04=1.25
[tower] 00=4 01=975 02=911 03=0 04=2.5 05=2
[house] 00=5 01=991 02=909 03=1 04=0.5
[greenarmysave] 00=6 01=1100.5 02=800 03=3 04=4 05=5 06=6 07=7 08=8 09=2 010=1 011=2140 012=1002
[greyarmysave] 00=2140 01=1002 02=12 03=13 04=14 05=15 06=16 07=17 08=3 09=0 10=60 11=-2000
[redarmysave] 00=7 01=1400 02=896 03=23 010=1
[bluearmysave] 00=8 01=1500 02=700 04=24
[yellowarmysave] 00=9 01=1600 02=700 09=5
[arrowshare] 00=10 01=1200 02=900 03=3 04=180 05=15
[buildplot] 00=11 01=1040 02=1000 03=0 04=0 05=0 06=1 07=0 08=1
[greenfarm] 00=12 01=822 02=1010 03=2 04=0 05=0.5 06=0 07=107 08=0 09=1 010=2 011=3 012=1 013=1
014=1 017=1 020=20 021=21 022=22 023=23
[redwoodcamp] 00=19 01=1060 02=1214 03=3 08=1 012=2 020=30 021=31
[greymarket] 00=23 01=1920 02=1014 03=5 08=1 013=1 020=40 021=41 022=42 023=43 024=44 025=0 026=0
027=1 028=0 045=1
[greenbarracks] 00=27 01=930 02=1014 03=8 07=9 09=0 010=1 011=1
[bluearchery] 00=35 01=1170 02=1214 03=9 06=1 08=1 09=1 010=1 011=1
[yellowshrine] 00=41 01=2030 02=1014 03=11 08=1 020=0 021=51 022=4 023=53 024=54 025=55 026=56
027=57 028=58 029=59 030=10 031=31
[mineinfo] 00=42 01=1150 02=1010 03=13 04=1 05=0 09=0 010=1 011=1 012=1 013=2 020=70 021=71 022=72
[warning] 00=43 01=822 02=984
)";

/// Field N holds 100 + N, but for the points that would end the island.
std::string numbered_block(const std::string& section) {
  std::string text = "[" + section + "] 00=9 01=0 02=0";
  // Runs to field 39, past the widest block of 38 fields, so a reader that is off by one finds a
  // wrong number instead of a gap.
  for (int field = 3; field < 40; ++field) {
    text += " 0" + std::to_string(field) + "=" + std::to_string(100 + field);
  }
  return text;
}

// Each test writes a file by hand, lets a map restore it and checks objects by type and place, or
// saves the map again and reads single records back.
class FormatTest : public testing::Test {
 protected:
  StoredMap& load(int level, std::string_view sections) {
    std::string text = "[save] currentlevel=" + std::to_string(level);
    // The towns go into every file, because one without them is not accepted as a save. A test may
    // add a second townsave section, whose fields then replace these.
    text.append(kTowns).append(sections);
    // No value may contain a space, since each one becomes a line break.
    std::ranges::replace(text, ' ', '\n');
    files.write(world_file_of(level), text);
    // Has to precede the map's construction, as does writing the world file, for the conquest
    // island to be continued rather than begun.
    mark_conquest_entered(files);
    game.emplace(files, level);
    run_to_restore(*game);
    return *game;
  }

  std::string saved_text() {
    save_now(*game);
    return files.read(world_file_of(game->globals.currentlevel));
  }

  /// The fields of a record, for as long as there are any.
  std::vector<double> saved(std::string_view section, const std::string& stem = "0") {
    const IniFile file = IniFile::parse(saved_text());
    std::vector<double> values;
    // The number of values found so far is the next field's number: after ten values the key is
    // 010. A gap ends the list, so a test on its size also shows that the fields are numbered
    // without a break.
    while (const auto value = file.number(section, stem + std::to_string(values.size()))) {
      values.push_back(*value);
    }
    return values;
  }

  /// `expected` is a list of "name=value".
  static void expect_fields(const Fields& fields, const std::string& expected) {
    std::istringstream words(expected);
    // Skipping white space first lets the lists be split over several source lines; at the end of
    // the text the read fails and ends the loop.
    for (std::string name; std::getline(words >> std::ws, name, '=');) {
      double value = 0;
      words >> value;
      // An unknown name leaves this helper before the null result is used. The calling test goes
      // on.
      ASSERT_TRUE(fields.find(name)) << name;
      EXPECT_EQ(fields.find(name)->value, value) << name;
    }
  }

  void expect_object(const std::string& type, Point at, const std::string& expected) {
    SCOPED_TRACE(type);
    // Positions are compared exactly, so the callers give the very place at which the restore puts
    // the object.
    const auto is_it = [&](auto& each) {
      return each.type_name() == type && each.position() == at;
    };
    ASSERT_EQ(game->room.all<Instance>().where(is_it).count(), 1);
    Instance& instance = *game->room.all<Instance>().where(is_it).first();
    Fields fields;
    instance.describe(fields);
    // The image values are added here under names of their own, so that one list can check them
    // together with the described fields.
    fields.show("frame", instance.image_index);
    fields.show("animation", instance.image_speed);
    fields.show("angle", instance.image_angle);
    expect_fields(fields, expected);
  }

  TempDir files;
  std::optional<StoredMap> game;
};

TEST_F(FormatTest, ReadsTownsCampsSitesAndPlots) {
  load(kConquestLevel, kObjects);
  // The two predicted stocks are not taken from the file: fields 16 and 18 hold 116 and 118, but
  // the prediction starts from the actual stock, 115 and 117.
  expect_object("obj_map_town", {1000, 900},
                "watchtower=2 drawwatchtower=1 gatewall=1 drawgatewall=0 townlevel=5 "
                "predictedtownlevel=6 ownedbygreenslimes=1 addincomes=2 townslimefood=115 "
                "predictedtownslimefood=115 townslimeresources=117 predictedtownslimeresources=117 "
                "barracksinzone=3 archeryinzone=4 slimeresourcecolletors=5 slimeworkerhold=1 "
                "slimeresourcecolletorsfree=5 totalrequired=126 addtotownforplayer=127 "
                "sharing1status=3 sharing2status=0 "
                // 18 slimes, less 5 collectors, and 3, 2 and 3 for the farm, barracks and mine.
                "slimeworkers=5");
  // The collector that was due to become a worker is at home, and has done so.
  expect_object("obj_map_town", StoredMap::kGreyTown,
                "ownedbyyellowslimes=1 townlevel=1 slimeresourcecolletors=1 slimeworkers=2");
  // The file has records for two of the three towns; this one keeps the state the island starts it
  // with.
  expect_object("obj_map_town", {1400, 900}, "ownedbyredslimes=1 slimeresourcecolletors=1");
  expect_object("obj_map_camp", StoredMap::kGreyCamp,
                "linkedtotown=3 totalbuildingplots=5 plot=4 watchtower=2 gatewall=1");
  EXPECT_EQ(game->room.all<Camp>().count(), 2) << "that one and the sentinel";
  expect_object("obj_gatewallbeingbuilt", {1000, 900}, "beingcreated=1 frame=1.25");
  expect_object("obj_watchtowerbeingbuilt", {975, 911}, "beingcreated=0 frame=2.5 tower=2");
  expect_object("obj_housebeingbuilt", {991, 909}, "beingcreated=1 frame=0.5");
  expect_object("obj_sharingarrow", {1200, 900}, "arrowimage=3 angle=180");
  expect_object("obj_build_here_icon", {1040, 1000},
                "ownedbyblueslimes=1 availableresourcesonplot=1 plot=4");
  // With an empty list the call still checks that exactly one such object stands there.
  expect_object("obj_treezonestump", {660, 1000}, "");
  // The stump took the zone's only tree; the plot keeps its zone and its wood flag.
  expect_object("obj_build_here_icon", {710, 1000}, "treezone=1 availableresourcesonplot=1");
  const PlotIcon& emptied = *game->room.all<PlotIcon>().nearest({710, 1000});
  EXPECT_EQ(refusal_to_build(*game, emptied, BuildingKind::kWoodCamp), Refusal::kNoTrees);
}

TEST_F(FormatTest, ReadsArmies) {
  load(kConquestLevel, kObjects);
  expect_object("obj_slimearmyicon", {1100.5, 800},
                "slimes=3 mediumslimes=4 heavyslimes=5 spearslimes=6 archerslimes=7 "
                "slimeslingers=8 bigslimes=2 kingslimes=1 markers=1 drawdots=1 looping=1");
  const Army& king = *game->room.all<Army>().nearest({1100, 800});
  EXPECT_EQ(king.target->position(), StoredMap::kGreyCamp + kDoorstep);
  EXPECT_TRUE(king.target->spacefree);
  EXPECT_NEAR(game->room.view().x, 500, 1);
  EXPECT_EQ(game->room.view().y, 450);
  // Grey records have no code in front, so their fields are numbered one lower: x is field 0, and
  // 02=12 gives the slimes that a green record holds in field 3.
  expect_object("obj_greyslimearmyicon", {2140, 1002},
                "greyslimes=12 greymediumslimes=13 greyheavyslimes=14 greyspearslimes=15 "
                "greyarcherslimes=16 greyslimeslingers=17 greybigslimes=3 greykingslimes=0");
  expect_object("obj_redslimearmyicon", {1400, 896}, "redslimes=23 unitcanmove=0 movecounter=1");
  expect_object("obj_blueslimearmyicon", {1500, 700}, "bluemediumslimes=24 unitcanmove=1");
  expect_object("obj_yellowslimearmyicon", {1600, 700}, "yellowbigslimes=5 movecounter=1");
  EXPECT_EQ(game->room.all<Army>().count(), 10) << "those five and the sentinels";
  EXPECT_THAT(game->globals.currentarmycount.values, ElementsAre(1, 0, 1, 1, 1));
}

// Slimes do not come back at their posts. The buildings ask for them again, so the counts of
// workers present and on their way are 0 while the requests are filled.
TEST_F(FormatTest, ReadsBuildingsAndMinesWithTheirSlimesAsRequests) {
  load(kConquestLevel, kObjects);
  expect_object("obj_map_farm", {820, 1014},
                "linkedtotown=1 plot=2 animation=0 beingsold=0 buildtime=107 completebuilding=0 "
                "workerrequest=3 collectorrequest=5 slimecollectoronroute=0 slimeworkersonroute=0 "
                "slimeworkers=0 workeratposition1=0 slimefood=20 totalslimefoodcounter=21 "
                "totalstartingslimefood=22 totalstartingslimefoodreplenish=23");
  // As with the towns, the prediction follows the stock: field 21 says 31, but both values are 30.
  expect_object(
      "obj_map_redwoodcamp", {1060, 1214},
      "linkedtotown=2 plot=1 workerrequest=2 slimeresources=30 predictedslimeresources=30");
  expect_object("obj_map_greymarket", {1920, 1014},
                "workerrequest=1 slimefood=40 slimeresources=41 coincounter=42 "
                "slimefoodcoincounter=43 slimeresourcescoincounter=44 tradingresources=1 "
                "slimeatmarketpoint1=0");
  expect_object("obj_map_barracks", {930, 1014}, "buildtime=9 workerrequest=2 slimeworkers=0");
  // A building that is being sold asks for nobody, although its record lists slimes in the same
  // fields as the barracks.
  expect_object("obj_map_bluearchery", {1170, 1214}, "beingsold=1 workerrequest=0 slimeworkers=0");
  expect_object("obj_map_yellowshrine", {2030, 1014},
                "acceptfood=0 slimeworkerpositioncounter=51 slimeworkerposition=4 shrineposx1=53 "
                "shrineposy1=54 shrineposx2=55 shrineposy2=56 shrineposx3=57 shrineposy3=58 "
                "slimefood=59 cardcounter=10 addcardpoint=31");
  // The companion object has no record; it gets its value from the shrine's field 31.
  expect_object("obj_map_shrine_depth", {2030, 1014}, "addcardpoint=31");
  expect_object("obj_map_mine", {1150, 1010},
                "ownedbygreenslimes=1 workerrequest=3 collectorrequest=2 slimeresources=70 "
                "predictedslimeresources=70 totalstartingslimeresources=72");
  // The six are farm, wood camp, market, barracks, archery and shrine; the mine is not counted
  // among the buildings.
  EXPECT_EQ(game->room.all<Building>().count(), 6) << "the grey farm and shrine were not saved";
  // The plot of a starting building that the save lacks must be free again, and still belong to
  // its town.
  expect_object("obj_build_here_icon", {1810, 1000}, "ownedbygreyslimes=1 linkedtotown=3 plot=1");
}

TEST_F(FormatTest, MissingFieldsTakeTheirDefaults) {
  // The redfarm section has a record 1 but no record 0, so reading stops before it reaches the
  // farm.
  load(kConquestLevel,
       "[tower] 00=4 01=1026 02=911 [mineinfo] 00=42 [greyshrine] 00=38 01=2030 02=1014 "
       "[redfarm] 10=14 11=1060 12=1214");
  expect_object("obj_watchtowerbeingbuilt", {1026, 911}, "tower=1");
  expect_object("obj_map_mine", {1150, 1010}, "totalstartingslimeresources=500");
  expect_object("obj_map_greyshrine", {2030, 1014}, "acceptfood=1 slimefood=0");
  EXPECT_FALSE(game->find("obj_map_redfarm")) << "a section ends at its first missing record";
  // Without a level block the coins are 0, not the 100 of a fresh island.
  EXPECT_EQ(game->globals.coins[Clan::kGreen], 0);
}

TEST_F(FormatTest, ReadsAndWritesEachLevelsBlock) {
  const struct {
    int level;
    std::string section;
    // The number of fields written, which is one more than the last field: level 2 ends with
    // redcarddefendchance in field 21 and is 22 wide.
    std::size_t width;
    // Totals of cards are summed, not read. On level 2 the seven cards hold 108 to 114, which
    // makes 777, and the six red ones 116 to 121, which makes 711. There is no blue in that block,
    // so its total is 0.
    std::string expected;
  } blocks[]{
      {2, "level2save", 22,
       "totalresourcesgathered=105 totalgreycamps=106 cardmagnet=108 cardminorhealth=109 "
       "cardmajorhealth=110 cardfirststrike=111 cardmeleecritical=112 cardrangedcritical=113 "
       "carddefendchance=114 battlecards=777 redcardminorhealth=116 redcarddefendchance=121 "
       "redbattlecards=711 bluebattlecards=0"},
      {3, "level3save", 23,
       "totalcoinsgathered=105 kingbattles=106 specialbuilding=107 cardmagnet=109 "
       "redcarddefendchance=122"},
      {4, "level4save", 30,
       "bluecoins=105 totalenemieskilled=106 totalcardsgathered=107 cardmagnet=109 "
       "redcardminorhealth=117 bluecardminorhealth=124 bluecarddefendchance=129"},
      {5, "level5save", 38,
       "bluecoins=105 yellowcoins=106 totalunits=107 totalguardedtowns=108 cardmagnet=110 "
       "redcardminorhealth=118 bluecardminorhealth=125 yellowcarddefendchance=137"},
      {6, "level6save", 38, "totalbattleswon=107 upgradedworkers=108 yellowcardminorhealth=132"},
      {kConquestLevel, "levelrandomsave", 36,
       "bluecoins=105 yellowcoins=106 cardmagnet=108 redcardminorhealth=116 "
       "bluecardminorhealth=123 yellowcarddefendchance=135"},
  };
  for (const auto& [level, section, width, expected] : blocks) {
    SCOPED_TRACE(section);
    load(level, numbered_block(section));
    Fields fields;
    game->globals.describe(fields);
    game->map().describe(fields);
    expect_fields(fields, "speechturn=9 coins=103 redcoins=104 " + expected);
    // Set after loading, because the block itself has 0 there; field 1 of the new save must show
    // the 2.
    game->globals.winpoint = 2;
    EXPECT_EQ(saved(section).size(), width);
    EXPECT_EQ(saved(section).at(1), 2);
  }
}

TEST_F(FormatTest, ReadsAndWritesTheLevelsExtras) {
  // Balloons list slingers, archers and spears in fields 10 to 12, the reverse of the order in an
  // army's record.
  load(3,
       "[level3balloon] 00=44 01=1650 02=-30 03=16 04=1 05=0 06=1 07=7 08=8 09=9 010=10 011=11 "
       "012=12 013=2 014=14 015=1690 016=480 10=44 11=700 12=500 16=2 "
       "[level3specialbuilding] 00=17 01=2 02=0 03=3000 04=40 05=1");
  expect_object("obj_redslimearmyballoon", {1650, -30},
                "movingtozone=1 createredslimes=7 createredmediumslimes=8 createredheavyslimes=9 "
                "createredslimeslingers=10 createredarcherslimes=11 createredspearslimes=12 "
                "createredbigslimes=2 timebeforeliftoff=14");
  // The file puts the target at (1690, 480), but it has to stand at (1700, 500), and that is also
  // what the next save holds.
  expect_object("obj_landingtarget", {1700, 500}, "");
  EXPECT_EQ(game->room.all<LandingTarget>().count(), 1) << "the other has landed";
  expect_object("obj_map_specialbuilding", {2000, 600},
                "frame=2 leveltimer=3000 percentagecomplete=40 completebuilding=1");
  // Records are written from last to first, so the first of the two balloons is now record 1.
  EXPECT_THAT(saved("level3balloon", "1"),
              ElementsAre(44, 1650, -30, 16, 1, 0, 1, 7, 8, 9, 10, 11, 12, 2, 14, 1700, 500));
  EXPECT_THAT(saved("level3specialbuilding"), ElementsAre(17, 2, 0, 3000, 40, 1));

  load(6, "[level6crystal] 00=45 01=18 02=1 03=0 06=1 09=2 010=77 10=45 19=4 110=5");
  // The place appears nowhere in the record, whose fields 1 and 2 are not a position here.
  expect_object("obj_crystalsmall", {1655, 2405}, "linkedtotown=2 idle=77");
  // Fields 4, 5, 7 and 8 were absent from the file and are written as zeros.
  EXPECT_THAT(saved("level6crystal"), ElementsAre(45, 18, 1, 0, 0, 0, 1, 0, 0, 2, 77));
}

TEST_F(FormatTest, WritesSectionsInOrderAndRecordsFromLastToFirst) {
  load(kConquestLevel, kObjects);
  std::string headings;
  std::istringstream text(saved_text());
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with('[')) headings += line;
  }
  // A conquest file has no [save] section of its own, although load() puts one in. The [warning]
  // that was read is not written back either.
  EXPECT_EQ(headings,
            "[currentterritoriescount][findcutdowntrees][camps][townsave][gatewall][tower][house]"
            "[greenarmysave][greyarmysave][redarmysave][bluearmysave][yellowarmysave][arrowshare]"
            "[buildplot][greenfarm][redwoodcamp][greymarket][greenbarracks][bluearchery]"
            "[yellowshrine][mineinfo][levelrandomsave]");
  EXPECT_THAT(saved("camps", "0"), ElementsAre(1, 2140, 1006, 3, 5, 4, 2, 1));
  // The sentinel is saved like any other camp, after the restored one.
  EXPECT_THAT(saved("camps", "1"), ElementsAre(1, 180, -2000, 0, 0, 0, 0, 0));
  EXPECT_THAT(saved("greenarmysave"),
              ElementsAre(6, 1100.5, 800, 3, 4, 5, 6, 7, 8, 2, 1, 2140, 1002));

  load(4, "");
  // A campaign file does start with its level, and the territory count follows at once.
  EXPECT_THAT(saved_text(),
              StartsWith("[save]\ncurrentlevel=4\n[currentterritoriescount]\ncount=1\n"));
}

TEST_F(FormatTest, WritesTheFieldsThatAreNeverRead) {
  game.emplace(files);
  game->step();
  // Gives stock and prediction different values, as both are written, in fields 15 to 18, although
  // loading takes just the stock.
  game->home().townslimefood = {15, 16};
  game->home().townslimeresources = {17, 18};
  game->home().slimeresourcecolletorsfree = 0;
  game->home().slimeworkerhold = 25;
  game->home().sharing[1].status = Sharing::kFood;
  // The player's town is record 2, the last of the three, because the records are written from
  // last to first.
  EXPECT_THAT(saved("townsave", "2"),
              ElementsAre(2, 1000, 900, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 15, 16, 17, 18, 0, 0, 2,
                          1, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(saved("greymarket"),
              ElementsAre(23, 1920, 1014, 5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0,  //
                          21, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0,     //
                          0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
  // Fields 0 to 30, of which loading needs the first part and the stocks from field 20 on.
  EXPECT_EQ(saved("mineinfo").size(), 31);
  EXPECT_THAT(saved("warning"), ElementsAre(43, 1150, 980));
}

TEST_F(FormatTest, RecordsBeyondTheEleventhKeepTheirOwnKeys) {
  const auto enter = [&] {
    game.emplace(files);
    // The same thirteen plots are made on both visits before the restore runs, so every saved farm
    // finds its plot.
    for (int plot = 0; plot < 13; ++plot) {
      make_plot(*game, {300.0 + 100 * plot, 1500}, game->home(), 1, 0);
    }
    run_to_restore(*game);
  };
  // With exactly eleven, the second record's field 10 must not pass for a twelfth record.
  for (const int farms : {11, 13}) {
    // An empty file has no towns and so is no save: each round begins with a fresh island, without
    // the farms of the round before.
    files.write(world_file_of(kConquestLevel), "");
    mark_conquest_entered(files);
    enter();
    for (int food = 0; food < farms; ++food) {
      PlotIcon& plot = *game->room.all<PlotIcon>().nearest({300.0 + 100 * food, 1500});
      auto& farm = dynamic_cast<Farm&>(make_building(*game, plot, BuildingKind::kFarm));
      // The food serves as the farm's number. Its x is 300 + 100 * food, so a value read from
      // another record's key shows up as a farm in the wrong place.
      farm.slimefood = food;
      // Puts a green farm's code into a field that could be misread. The key 110 can mean field 10
      // of record 1 or field 0 of record 11, and with this value it would look like the start of a
      // twelfth farm.
      farm.collectorrequest = static_cast<int>(KindCode::kGreenFarm);
    }
    const std::string text = saved_text();
    // Record 10, field 20. Counting from the last farm, it holds food 0 when there are eleven
    // farms and food 2 when there are thirteen.
    EXPECT_THAT(text, HasSubstr("\n1020=" + std::to_string(farms - 11) + "\n"));
    // Record 12 exists only with thirteen farms and holds the first of them. Its number is set
    // apart by an underscore.
    EXPECT_EQ(text.find("\n12_20=0\n") != std::string::npos, farms == 13);
    // A plot's last field is 8, so the final digit of a key is always the field and no two keys
    // can coincide.
    EXPECT_THAT(
        text.substr(text.find("[buildplot]"), text.find("[greenfarm]") - text.find("[buildplot]")),
        Not(HasSubstr("_")))
        << "narrow records need no separator";

    enter();
    std::vector<int> food;
    for (const Farm& farm : game->room.all<Farm>()) {
      // The island's grey farm is read along with these and has no number in its food.
      if (farm.owner != Clan::kGreen) continue;
      food.push_back(farm.slimefood);
      EXPECT_EQ(farm.x, 300 + 100 * farm.slimefood);
    }
    EXPECT_EQ(food.size(), farms);
  }
}

// Numbers outside their range are brought to the nearest limit, and a record whose code does not
// belong to its section is skipped. Unlike a missing record, a skipped one does not end the
// section: record 1 of the camps is still read.
TEST_F(FormatTest, ValuesCannotChooseForeignTypesOrLeaveTheirRange) {
  // Codes 2 and 7 belong to a town and a red army, so neither may come out of these sections. In
  // the second army's record 1e12 becomes 200, -5 becomes 0 and a king count of 9 becomes 1.
  load(kConquestLevel,
       "[camps] 00=2 01=500 02=500 10=1 11=2140 12=1006 13=99 16=7 "
       "[greenarmysave] 00=7 01=900 02=800 10=6 11=900 12=900 13=1e12 14=-5 110=9 "
       "[greenfarm] 00=37 01=820 02=1014 10=text 20=12.5 "
       "[arrowshare] 00=10 03=9 05=999 [tower] 00=4 01=1026 02=911 04=1e9 05=3 "
       "[townsave] 07=0 08=50 022=1e9 028=-1");
  EXPECT_EQ(game->room.all<Town>().count(), 3);
  expect_object("obj_map_camp", StoredMap::kGreyCamp, "linkedtotown=13 watchtower=2");
  expect_object("obj_slimearmyicon", {900, 900}, "slimes=200 mediumslimes=0 kingslimes=1");
  // The one accepted army and the five sentinels.
  EXPECT_EQ(game->room.all<Army>().count(), 6);
  EXPECT_FALSE(game->room.exists<Building>());
  expect_object("obj_sharingarrow", {1200, 900}, "arrowimage=3");
  EXPECT_EQ(game->room.first<SharingArrow>()->sprite->name, "spr_sharingarrow");
  expect_object("obj_watchtowerbeingbuilt", {1026, 911}, "tower=2");
  EXPECT_EQ(game->room.first<ConstructionSite>()->frame(), 3);
  // From the second townsave section: level 0 is raised to 1, a predicted level of 50 lowered to
  // 7, 1e9 collectors to 21, and the status -1 becomes 0.
  expect_object("obj_map_town", {1000, 900},
                "townlevel=1 predictedtownlevel=7 slimeresourcecolletors=21 sharing1status=0");
}

}  // namespace
}  // namespace oozeholm
