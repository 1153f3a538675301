/*
 * Plays an island, saves it, enters it again from the same directory and compares what the second
 * visit finds with what the first one left. The fixture holds one map at a time, and the files in
 * its temporary directory are what links one visit to the next. A return visit has a fixed order:
 * construct the map, add any extra starting objects, run the restore, then check or play on. Each
 * new visit destroys the map before it, so references into the old one end there.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "ground/layers.h"
#include "map/armies/marches.h"
#include "map/armies/marshal.h"
#include "map/extras/portal.h"
#include "map/hud/map_buttons.h"
#include "support/saved_islands.h"
#include "support/small_disk.h"
#include "towns/orders.h"
#include "towns/town/construction_site.h"
#include "towns/town/ownership.h"

namespace oozeholm {
namespace {

using testing::HasSubstr;

constexpr int kAutosaveFrames = 150;
constexpr int kCampaignLevel = 4;

class EntryTest : public testing::Test {
 protected:
  EntryTest() { skip_tutorials(files); }

  // Builds the map in place of the one from an earlier call, whose references are dead from then
  // on. The directory stays the same, which lets two levels leave their files side by side.
  StoredMap& play(int level = kConquestLevel) {
    game.emplace(files, level);
    game->start_playing();
    return *game;
  }

  /// `furnish` adds to the island what the first visit added.
  StoredMap& reenter(const std::function<void()>& furnish = [] {}) {
    // Read first, because emplace destroys the old map and its globals with it.
    const int level = game->globals.currentlevel;
    game.emplace(files, level);
    // Comes after construction and before the restore, so the restore meets these objects just as
    // it meets those the island itself starts with.
    furnish();
    run_to_restore(*game);
    return *game;
  }

  // Callers go on with the returned map; a Town& or Army& taken before the call dangles after it.
  StoredMap& save_and_reenter() {
    save_now(*game);
    return reenter();
  }

  bool stored(std::string_view name) const { return std::filesystem::exists(files.path(name)); }

  // The second number in a sum stands for the sentinels, five armies and one camp, which the
  // counts include. The Stump check shows whether a rejected save was applied in part, as the
  // tests plant a stump in theirs.
  void expect_fresh_island() {
    EXPECT_EQ(game->room.all<Army>().count(), 3 + 5);
    EXPECT_EQ(game->room.all<Camp>().count(), 2 + 1);
    EXPECT_EQ(game->room.all<Building>().count(), 3);
    EXPECT_EQ(game->globals.coins[Clan::kGreen], 100);
    EXPECT_FALSE(game->room.exists<Stump>());
    EXPECT_EQ(game->room.exists<Portal>(), game->globals.currentlevel == kConquestLevel);
  }

  // Declared before the map and therefore destroyed after it, since the map is built on these
  // files.
  TempDir files;
  std::optional<StoredMap> game;
};

TEST_F(EntryTest, EachModeIsSavedToItsOwnFileAlsoWhilePaused) {
  for (const int level : {kConquestLevel, kCampaignLevel}) {
    // After 148 frames there is no file yet, and after 150 there is one.
    play(level).step(kAutosaveFrames - 2);
    EXPECT_FALSE(stored(world_file_of(level)));
    game->step(2);
    EXPECT_TRUE(stored(world_file_of(level)));
  }
  // Both files exist by now, conquest's from the first pass and the campaign's from the second.
  // The 300 frames are two autosave periods, so a tutorial that saved would have done so.
  play(kTutorialLevel).step(2 * kAutosaveFrames);
  EXPECT_FALSE(stored(kCampaignWorldFile)) << "that of another level is deleted, and none written";
  EXPECT_TRUE(stored(kConquestWorldFile));
}

TEST_F(EntryTest, AFullDiskCostsOnlyTheNewestSave) {
  const SmallDisk disk(files.path());
  if (!disk.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  save_now(play());
  const std::string before = files.read(kConquestWorldFile);
  disk.fill();
  // Makes the state differ from the stored one; otherwise an overwritten file could pass for an
  // untouched one.
  game->globals.coins[Clan::kGreen] = 7;
  testing::internal::CaptureStderr();
  game->step(kAutosaveFrames);
  // The pattern must match the whole output, so one failed autosave has to give exactly one line
  // that is not empty.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]+\n"));
  EXPECT_EQ(files.read(kConquestWorldFile), before);
}

TEST_F(EntryTest, NoSaveFallsBetweenABattleAndItsConsequences) {
  // Stops at frame 148, just short of the autosave, so that the battle's result is pending when
  // the save falls due.
  play().step(kAutosaveFrames - 2);
  game->globals.returningtomap = true;
  game->globals.changeall[Clan::kRed] = true;
  game->step();
  EXPECT_FALSE(stored(kConquestWorldFile));
  game->step();
  // The file written at frame 150 must already hold the new owner; had the save come first, the
  // town would return to its old one.
  EXPECT_EQ(reenter().neighbour().owner, Clan::kGreen) << "red's king fell in that battle";
}

TEST_F(EntryTest, ALostIslandKeepsItsLastSaveAndAWonOneLeavesNoFiles) {
  for (const int level : {kConquestLevel, kCampaignLevel}) {
    save_now(play(level));
    // The reference text from before the defeat. The 300 frames that follow span two autosave
    // periods, and leaving the map gives one more occasion to write.
    const std::string before = files.read(world_file_of(level));
    game->globals.losepoint = 1;
    game->globals.returningtomap = true;
    game->step(2 * kAutosaveFrames);
    game->map().leave(*game);
    game->step();
    EXPECT_EQ(files.read(world_file_of(level)), before);

    // The file kept from the lost game is continued here and then won, so the same file is shown
    // to survive a defeat and to go with a victory.
    reenter().start_playing();
    game->globals.winpoint = game->map().winmap;
    game->globals.returningtomap = true;
    game->step(2 * kAutosaveFrames);
    EXPECT_FALSE(stored(world_file_of(level)));
    EXPECT_FALSE(stored(kConquestSettingsFile));
  }
}

TEST_F(EntryTest, AConquestIslandLeftBeforeItsFirstSaveStartsAfresh) {
  play();
  // The settings already say that an island exists while there is no world file yet. That flag
  // alone must not be taken for a save.
  EXPECT_THAT(files.read(kConquestSettingsFile), HasSubstr("exists=1"));
  reenter();
  expect_fresh_island();
}

TEST_F(EntryTest, AFileWithoutTownsIsNoSave) {
  for (const int level : {kConquestLevel, kCampaignLevel}) {
    play(level);
    // The single townsave record has 1 in field 0, where a town's record has 2. The stump ahead of
    // it is well formed, so a fresh island proves that nothing is applied before the towns are
    // found.
    files.write(world_file_of(level),
                "[save]\ncurrentlevel=4\n[findcutdowntrees]\n00=660\n01=1000\n[townsave]\n00=1\n");
    reenter();
    expect_fresh_island();
  }
  EXPECT_FALSE(stored(kCampaignWorldFile)) << "or the king's opening advice would be skipped";
}

TEST_F(EntryTest, TheSaveOfAnotherConquestIslandIsSetAside) {
  play().room.create<Stump>({660, 1000});
  save_now(*game);
  const std::string text = files.read(kConquestWorldFile);
  // Shifting one town by 32 is enough to make the save belong to another island.
  reenter([&] { game->neighbour().x += 32; });
  expect_fresh_island();
  // The rejected text is kept unchanged under another name, which leaves the proper name free for
  // the new island's save.
  EXPECT_EQ(files.read("randomworldsave.ini.bad"), text);
  EXPECT_FALSE(stored(kConquestWorldFile));
}

TEST_F(EntryTest, ACampThatWasComingDownStaysDown) {
  run_map(play());
  game->room.all<Camp>().nearest(StoredMap::kGreyCamp)->arm(Camp::kDemolition, 1);
  game->step(5);
  // Five frames into the demolition the camp still counts, two camps and the sentinel, so the save
  // really falls in the middle of it.
  ASSERT_EQ(game->room.all<Camp>().count(), 3);
  save_and_reenter();
  EXPECT_EQ(game->room.all<Camp>().count(), 2);
  EXPECT_FALSE(game->room.all<PlotIcon>().nearest(StoredMap::kGreyCamp)->under_camp(*game));
}

TEST_F(EntryTest, AFallenCampLeavesItsStandingSpotForArmiesOnTheirWay) {
  // Looks the king up anew on each call, because the map is replaced halfway through. The filter
  // passes over the sentinel army of the same clan.
  const auto king = [&]() -> Army& {
    const auto on_island = [](const Army& army) { return army.on_island(); };
    return *game->room.all<Army>(Clan::kGreen).where(on_island).first();
  };
  run_map(play());
  game->room.all<Camp>().nearest(StoredMap::kGreyCamp)->arm(Camp::kDemolition, 1);
  game->step(30);
  ASSERT_EQ(game->room.all<Camp>().count(), 2);
  const Point spot = StoredMap::kGreyCamp + kDoorstep;
  MarkerPoint& left = *game->room.all<MarkerPoint>().nearest(spot);
  // nearest() gives the closest point however far away it is, so the position has to be compared
  // as well.
  ASSERT_EQ(left.position(), spot) << "the spot went with the camp";
  ASSERT_TRUE(king().march_to(*game, left));

  save_and_reenter();
  EXPECT_EQ(game->room.all<MarkerPoint>().nearest(spot)->position(), spot);
  ASSERT_TRUE(king().target);
  EXPECT_EQ(king().target->position(), spot) << "the king would march to the grey town";
}

TEST_F(EntryTest, NoPlotIconRemainsUnderABuilding) {
  play();
  make_building(*game, *game->room.all<PlotIcon>().nearest({1060, 1200}), BuildingKind::kFarm);
  make_building(*game, game->plot(2), BuildingKind::kMarket);
  // Counted after both plots were built on. The restored buildings must take their icons away
  // again, as a new map starts with the icons in place.
  const int free_plots = game->room.all<PlotIcon>().count();
  save_and_reenter();
  EXPECT_EQ(game->room.all<Building>().count(), 5);
  EXPECT_EQ(game->room.all<PlotIcon>().count(), free_plots);
}

TEST_F(EntryTest, AStartingBuildingIsNeitherDoubledNorBroughtBackAfterItsSale) {
  const auto furnish = [&] {
    make_starting_building(*game, game->plot(2), BuildingKind::kBarracks);
  };
  game.emplace(files, kCampaignLevel);
  furnish();
  game->start_playing();
  save_now(*game);
  // The barracks now comes from two sides, from furnish and from the save, and must still be one,
  // in the room as well as in the town's count.
  reenter(furnish).start_playing();
  EXPECT_EQ(game->room.all<Building>(BuildingKind::kBarracks).count(), 1);
  EXPECT_EQ(game->home().barracksinzone, 1);

  sell(*game, *game->room.all<Building>(BuildingKind::kBarracks).first());
  run_map(*game);
  game->step(kSaleFrames + 1);
  save_now(*game);
  // This time furnish puts up a barracks that the save lacks, so the restore has to remove it and
  // give its plot back once.
  reenter(furnish).step(5);
  EXPECT_FALSE(game->find("obj_map_barracks"));
  EXPECT_EQ(game->home().barracksinzone, 0);
  EXPECT_EQ(game->room.all<PlotIcon>().where([](auto& p) { return p.x == 820; }).count(), 1);
}

TEST_F(EntryTest, NeighboursKeepTheirCompanionsAndTreeTiles) {
  const auto furnish = [&] {
    // Its tile covers the corner of the tile of the player's tree.
    game->room.create<Tree>({658, 998}, 2);
    make_plot(*game, {2036, 970}, *town_of(*game, 3), 5, 0);
  };
  game.emplace(files);
  furnish();
  game->start_playing();
  make_building(*game, *game->room.all<PlotIcon>().nearest({2036, 970}), BuildingKind::kShrine);
  make_building(*game, game->plot(1), BuildingKind::kWoodCamp);
  save_now(*game);
  reenter(furnish);

  EXPECT_EQ(game->room.all<ShrineDepth>().count(), 2);
  for (const Shrine& shrine : game->room.all<Shrine>()) EXPECT_TRUE(shrine.instshrinedepth);
  ASSERT_EQ(game->room.all<Tree>().count(), 1);
  const Tree& awake = *game->room.first<Tree>();
  // Just the tree in zone 1 is an object after the restore; the one in zone 2 remains a tile.
  EXPECT_EQ(awake.zone, 1);
  const Tile* tile = game->room.tiles.find(kTreeDepth, awake.position() - Point{0, 5});
  ASSERT_TRUE(tile);
  // The tiles overlap, so waking the player's tree must remove its own tile and not the
  // neighbour's. What is left at that spot has to start at (658, 998) less the sprite's origin.
  EXPECT_EQ(tile->corner, (Point{658, 998} - awake.sprite->origin));
}

TEST_F(EntryTest, OnlyTheRestoredArmiesClaimMarkerPoints) {
  Army& king = play().army(Clan::kGreen);
  king.move_to(StoredMap::kRedCamp + Point{-150, -100});
  king.claim(*game, nullptr);
  save_and_reenter();
  // The flag is true on a point that an army has claimed. Claims made by the starting armies
  // before the restore would show up here as further points.
  const auto claimed = game->room.all<MarkerPoint>().where([](auto& p) { return p.spacefree; });
  ASSERT_EQ(claimed.count(), 1);
  EXPECT_EQ(claimed.first()->position(), StoredMap::kRedCamp + kDoorstep);
}

TEST_F(EntryTest, AContinueDoesNotRenewTheWholeTruce) {
  play();
  // The marshal's frame counter starts partly advanced after a continue, so the difference is what
  // remains of the truce.
  const int left = kTruceFrames - save_and_reenter().room.first<Marshal>()->runningframes;
  EXPECT_EQ(left, kTruceFramesAfterContinue);
}

TEST_F(EntryTest, SitesGetBackTheirDepthAndSprite) {
  Town& town = play().home();
  town.earn({1000, 1000});
  improve(*game, town, TownWork::kGatewall);
  for (int i = 0; i < 2; ++i) improve(*game, town, TownWork::kWatchtower);
  for (int i = 0; i < 6; ++i) improve(*game, town, TownWork::kHouse);
  const auto looks = [&] {
    std::set<std::tuple<double, double, double, const Sprite*>> all;
    for (const auto& site : game->room.all<ConstructionSite>()) {
      all.emplace(site.x, site.y, site.depth, site.sprite);
    }
    return all;
  };
  const auto before = looks();
  // One gatewall, two watchtowers and six houses make nine. A set drops equal entries, so the size
  // also proves that no two sites look the same.
  ASSERT_EQ(before.size(), 9);
  save_and_reenter();
  EXPECT_EQ(looks(), before);
}

TEST_F(EntryTest, BordersAndAttackPointsFollowTheRestoredOwners) {
  play(2);
  hand_over(*game, *town_of(*game, 3), Clan::kRed);
  hand_over(*game, game->neighbour(), Clan::kGreen);
  save_and_reenter();
  EXPECT_TRUE(game->room.tiles.visible(colour_depth(Clan::kRed, 3)));
  EXPECT_FALSE(game->room.tiles.visible(colour_depth(Clan::kGrey, 3)));
  std::vector<Point> targets;
  for (const AttackPoint& point : game->room.all<AttackPoint>())
    targets.push_back(point.position());
  // Compared in any order, yet the list must be complete: a point left over from the former owners
  // would fail it.
  EXPECT_THAT(targets,
              testing::UnorderedElementsAre(game->home().doorstep(), game->neighbour().doorstep(),
                                            StoredMap::kGreyCamp + kDoorstep));
}

}  // namespace
}  // namespace oozeholm
