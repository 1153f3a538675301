// Conquest islands in the room: the settings file, what stands there, and its being the same for
// ever.
#include <gtest/gtest.h>

#include "core/files.h"
#include "map/controller/map_controller.h"
#include "platform/ini_file.h"
#include "support/conquest_game.h"
#include "towns/makers.h"

namespace oozeholm {
namespace {

// Leaves out things at y 0 or above the room's top edge, which the digest and the walking test
// pass over.
constexpr auto kOnTheIsland = [](const Instance& each) { return each.y > 0; };

// Needs a town of that clan in the room; among several it takes the first.
Town& town_owned_by(Game& game, Clan clan) {
  return *game.room.all<Town>().where([=](const Town& town) { return town.owner == clan; }).first();
}

/// Of all that a saved game finds by its place or its number.
std::uint64_t digest_of(const Game& game) {
  std::uint64_t digest = 14695981039346656037U;
  const auto add = [&](const Instance& thing, std::initializer_list<int> numbers) {
    // Each number is xored in and then multiplied through, wrapping at 64 bits, so the order of
    // the things counts as much as their values.
    const auto mix = [&](int number) {
      digest = (digest ^ static_cast<std::uint64_t>(number)) * 1099511628211U;
    };
    // Positions lose their fractions here, so a shift smaller than a whole unit may leave the
    // digest unchanged.
    mix(static_cast<int>(thing.x));
    mix(static_cast<int>(thing.y));
    for (const int number : numbers) mix(number);
  };
  const Room& room = game.room;
  // Changing the order of these loops, or the numbers added in them, changes the digests pinned
  // below though the island is the same.
  for (const Town& town : room.all<Town>()) add(town, {static_cast<int>(town.owner)});
  for (const PlotObject& plot : room.all<PlotObject>().where(kOnTheIsland)) {
    add(plot, {plot.linkedtotown, plot.plot, plot.treezone});
  }
  for (const TerritoryCell& cell : room.all<TerritoryCell>()) add(cell, {cell.linkedtotown});
  for (const MarkerPoint& marker : room.all<MarkerPoint>().where(kOnTheIsland)) add(marker, {});
  for (const AiPoint& point : room.all<AiPoint>()) add(point, {point.defencepoint});
  for (const Tree& tree : room.all<Tree>()) add(tree, {tree.zone});
  return digest;
}

// If this fails, every Conquest that players have saved would be laid over a different island.
TEST(ConquestIsland, ASeedGivesTheSameIslandForEver) {
  // Each entry gives size, clans and seed, then the digest; the last seed is the largest that 32
  // unsigned bits hold.
  const std::pair<ConquestChoice, std::uint64_t> pinned[] = {
      {{1, 2, 1}, 11156003149599584093U},
      {{2, 2, 114}, 15670724425669703457U},
      {{3, 3, 20260101}, 9791917012792696248U},
      {{4, 4, 4294967295}, 1057345572583131472U},
  };
  for (const auto& [choice, digest] : pinned) {
    const TempDir files;
    EXPECT_EQ(digest_of(ConquestGame(files, choice)), digest) << "size " << choice.islandsize;
  }
}

TEST(ConquestIsland, ANewOneIsStoredAndComesBackFromItsFile) {
  const TempDir files;
  ConquestGame begun(files, {.islandsize = 2, .totalfactions = 3, .seed = 4000000001});
  const std::string stored = begun.storage.load(kConquestSettingsFile).to_text();
  // Both texts come from to_text, so the layout of the literal cannot make them differ.
  EXPECT_EQ(stored, IniFile::parse("[randomisland]\nsize=2\n[randomfactions]\namount=3\n"
                                   "[worldseed]\nseed=4000000001\n[deletetrees]\ntrees=0\n"
                                   "[newlevel]\nlevel=1\n"
                                   "[deleteexistingarmiesandbuildings]\nexists=0\n")
                        .to_text());

  // The file exists now, so its size 2 and 3 clans win over the 4 and 2 asked for here.
  const ConquestGame continued(files, {.islandsize = 4, .totalfactions = 2, .seed = 4000000001});
  EXPECT_EQ(continued.room.size, (Size{2304, 2304}));
  EXPECT_EQ(digest_of(continued), digest_of(begun));
  EXPECT_EQ(continued.storage.load(kConquestSettingsFile).to_text(), stored);
}

TEST(ConquestIsland, ADamagedFileStillGivesOneThatCanBeWon) {
  // Size falls back to 1 whether it is missing, 0 or 5. A missing number of clans gives 2, while 1
  // and 1e30 both give 4.
  const std::pair<const char*, int> cases[] = {
      {"", 2},
      {"[randomisland]\nsize=0\n[randomfactions]\namount=1\n", 4},
      {"[randomisland]\nsize=5\n[randomfactions]\namount=1e30\n", 4},
  };
  for (const auto& [text, clans] : cases) {
    SCOPED_TRACE(text);
    const TempDir files;
    // A short-lived game saves the text first, so that the conquest begins with the damaged file
    // in place.
    TestGame(files).storage.save(kConquestSettingsFile, IniFile::parse(text));
    ConquestGame game(files, {.islandsize = 3, .totalfactions = 3});
    EXPECT_EQ(game.globals.islandsize, 1);
    EXPECT_EQ(game.globals.totalfactions, clans);
    const auto is_rival_town = [](const Town& town) { return is_rival(town.owner); };
    // Each clan but the player's own holds one town, so 4 clans make 3 rival towns, and winmap
    // starts at the same number.
    EXPECT_EQ(game.room.all<Town>().where(is_rival_town).count(), clans - 1);
    EXPECT_EQ(game.room.first<MapController>()->winmap, clans - 1);
  }
}

TEST(ConquestIsland, TownsStartWithTheirPeopleArmiesAndPoints) {
  const TempDir files;
  ConquestGame game(files, {.islandsize = 4, .totalfactions = 2});
  // Grey towns and clan towns follow different rules: a grey one of level 2 has 6 free collectors
  // and an army of 44 without a king, while a clan's has 1 collector and an army of one head, with
  // a king.
  for (const Town& town : game.room.all<Town>()) {
    SCOPED_TRACE(town.linkedtotown);
    const bool grey = town.owner == Clan::kGrey;
    EXPECT_EQ(town.townslimefood.predicted, grey ? 100 : 200);
    EXPECT_EQ(town.slimeworkers, grey ? 0 : 2);
    EXPECT_EQ(town.slimeresourcecolletorsfree, grey ? 3 * town.townlevel : 1);
    EXPECT_TRUE(grey || (town.townlevel == 1 && town.watchtower == 2 && town.gatewall));
    EXPECT_EQ(territory_at(game, town.position()), town.linkedtotown);

    const Army& army = *game.room.all<Army>(town.owner).nearest(town.position());
    EXPECT_EQ(army.position(), town.position());
    EXPECT_EQ(army.has_king(), !grey);
    EXPECT_EQ(head_count(army.units), grey ? 44 : 1);

    const auto is_here = [&](const Instance& point) { return point.position() == town.doorstep(); };
    // Two attack points share a rival's doorstep, and three that of the player or of grey.
    EXPECT_EQ(game.room.all<AttackPoint>().where(is_here).count(), is_rival(town.owner) ? 2 : 3);
    EXPECT_EQ(game.room.all<AiPoint>().where(is_here).count(), 1);
  }
  EXPECT_EQ(game.room.all<AiPoint>().count(), 12 * 4);
  EXPECT_EQ(territory_at(game, {0, 0}), kNoTerritory);

  const Town& eighth = *town_of(game, 8);
  const Town& eleventh = *town_of(game, 11);
  EXPECT_EQ(eighth.sharing[2].partner.get(), &eleventh);
  // Halfway between the two towns, moved by (1, 4). Asking for the nearest arrow lets the next
  // check report where it stands if it is off.
  const Point midway = (eighth.position() + eleventh.position()) * 0.5 + Point{1, 4};
  const SharingArrow& arrow = *game.room.all<SharingArrow>().nearest(midway);
  EXPECT_EQ(arrow.position(), midway);
  EXPECT_EQ(arrow.linkedwithtowns, 91);
  EXPECT_EQ(arrow.image_angle, 270);

  game.step(100);
  game.check_scene();
}

TEST(ConquestIsland, ThePlayerCanWalkToEveryTownPlotAndPost) {
  for (const int size : {1, 2, 3, 4}) {
    const TempDir files;
    ConquestGame game(files, {.islandsize = size, .totalfactions = 4, .seed = 7});
    const PathGrid& grid = *game.room.first<Island>()->grid;
    const Point home = town_owned_by(game, Clan::kGreen).doorstep();
    for (const Instance& place : game.room.all<Instance>().where(kOnTheIsland)) {
      // Plots and AI points are what must be reachable; anything else on the island is passed
      // over.
      if (!dynamic_cast<const PlotObject*>(&place) && !dynamic_cast<const AiPoint*>(&place))
        continue;
      EXPECT_TRUE(grid.shortest_path(home, place.position()))
          << place.type_name() << " at " << place.x << ", " << place.y << " on size " << size;
    }
  }
}

}  // namespace
}  // namespace oozeholm
