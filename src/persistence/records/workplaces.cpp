/*
 * Stores buildings and mines, and has them ask for their workers again after a restore. A
 * building's common fields come first, then its staff, then what its kind adds. A mine's leading
 * fields take as much room as a building's, so the staff begins at field 9 in both. Settling turns
 * everyone at work or on the way into a request and, for the player, takes the workers from the
 * town's pool, so the towns have to be settled before.
 */
#include "persistence/records/workplaces.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/buildings/shrine.h"
#include "towns/buildings/wood_camp.h"
#include "towns/town/town.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr int kMostCollectors = kSlimesPerLevel * kHighestTownLevel;

/// Fields 9 to 11 of a barracks or an archery range.
void builder_fields(Record& record, Workplace& place) {
  record.count(place.workerrequest, kMostWorkers);
  record.count(place.slimeworkersonroute, kMostWorkers);
  record.count(place.slimeworkers, kMostWorkers);
}

/// Fields 9 to 19 of every other workplace.
void staff_fields(Record& record, Workplace& place) {
  record.count(place.workerrequest, kMostWorkers);
  record.count(place.collectorrequest, kMostCollectors);
  record.count(place.slimecollectoronroute, kMostCollectors);
  record.count(place.slimeworkersonroute, kMostWorkers);
  record.count(place.slimeworkers, kMostWorkers);
  // The crew and the work spots fill fields 14 to 19. They are not read back, as nobody is at work
  // right after a restore.
  for (const auto& worker : place.crew) record.write_only(worker ? 1 : 0);
  for (std::size_t spot = 0; spot < kMostWorkers; ++spot) record.write_only(place.at_work(spot));
}

void point_fields(Record& record, const Workplace& place) {
  for (std::size_t point = 0; point < Workplace::kStoredPoints; ++point) {
    record.write_only(place.at_work(point));
  }
}

void farm_fields(Record& record, Farm& farm) {
  record.count(farm.slimefood);  // 20
  record.count(farm.totalslimefoodcounter);
  record.count(farm.totalstartingslimefood);
  record.count(farm.totalstartingslimefoodreplenish);
}

void wood_camp_fields(Record& record, WoodCamp& camp) {
  record.count(camp.slimeresources);  // 20
  record.write_only(camp.predictedslimeresources);
}

void market_fields(Record& record, Market& market) {
  record.count(market.slimefood);  // 20
  record.count(market.slimeresources);
  record.count(market.coincounter);
  record.count(market.slimefoodcoincounter);
  record.count(market.slimeresourcescoincounter);
  // The flags are read through an optional because it may come back empty, which then counts as
  // kNone.
  std::optional<Trading> trading = market.trading;
  record.flags(trading, Trading::kNone);  // 25 to 28
  market.trading = trading.value_or(Trading::kNone);
  // The market lays its piles out again from its goods.
  for (const Pile pile : market.drawingplaces) {  // 29 to 44
    // A food pile writes 1, 1, 0, 0 and an empty place 0, 0, 0, 0.
    record.write_only(pile != Pile::kNone);
    for (const Pile look : {Pile::kFood, Pile::kWood, Pile::kStone})
      record.write_only(pile == look);
  }
  point_fields(record, market);  // 45 to 52
}

void shrine_fields(Record& record, Shrine& shrine) {
  record.flag(shrine.acceptfood, /*fallback=*/true);  // 20
  record.count(shrine.slimeworkerpositioncounter);
  record.count(shrine.slimeworkerposition, Shrine::kLayouts);
  for (Point& spot : shrine.shrinepos) record.point(spot);  // 23 to 28
  record.count(shrine.slimefood);
  record.count(shrine.cardcounter);
  record.count(shrine.addcardpoint);
}

/// The player's requests are workers that have already left their town's pool.
void ask_again_for_everyone(Game& game, Workplace& place) {
  // One request, one worker on the way and one at work become three requests, and the other two
  // counts go back to 0.
  place.workerrequest += std::exchange(place.slimeworkersonroute, 0);
  place.workerrequest += std::exchange(place.slimeworkers, 0);
  place.collectorrequest += std::exchange(place.slimecollectoronroute, 0);
  Town* town = town_of(game, place.linkedtotown);
  if (town && place.owner == Clan::kGreen) {
    // Three requests take a pool of 7 down to 4. The town's workplaces do this one after another,
    // and the pool stops at 0. Collectors are not taken from it.
    town->slimeworkers = std::max(0, town->slimeworkers - place.workerrequest);
  }
}

void forget_everyone(Workplace& place) {
  place.workerrequest = place.slimeworkersonroute = place.slimeworkers = 0;
  place.collectorrequest = place.slimecollectoronroute = 0;
}

}  // namespace

void building_fields(Game&, Record& record, Building& building) {
  record.animation(building);  // 3 to 5
  record.flag(building.beingsold);
  record.count(building.buildtime, kWorkToBuild);
  record.flag(building.completebuilding);
  // These two kinds have three staff fields and nothing of their own, which makes their records 12
  // wide. The kind is known from the building's creation, not from the record.
  if (building.kind == BuildingKind::kBarracks || building.kind == BuildingKind::kArchery) {
    return builder_fields(record, building);
  }
  staff_fields(record, building);
  if (auto* farm = dynamic_cast<Farm*>(&building)) farm_fields(record, *farm);
  if (auto* camp = dynamic_cast<WoodCamp*>(&building)) wood_camp_fields(record, *camp);
  if (auto* market = dynamic_cast<Market*>(&building)) market_fields(record, *market);
  if (auto* shrine = dynamic_cast<Shrine*>(&building)) shrine_fields(record, *shrine);
}

void settle_building(Game& game, Building& building, const Record&) {
  // The other clans' buildings took their plots as they were created.
  const auto icons = game.room.all<PlotIcon>();
  // Without the touching test, the nearest icon would be taken however far away it lies.
  if (building.owner == Clan::kGreen && icons.touching(building)) {
    building.take_plot(game, *icons.nearest(building.position()));
  }
  // Nobody is asked back for a building being sold, so the town's pool keeps them. The plot is
  // taken before this, because such a building still stands on it.
  if (building.beingsold) return forget_everyone(building);
  ask_again_for_everyone(game, building);
  if (!building.completebuilding) building.image_speed = 0;
}

void mine_fields(Game&, Record& record, Mine& mine) {
  record.sprite(mine);  // 3
  // The owner fills fields 4 to 8. It is read here because a mine comes with the island, while a
  // building gets its clan on creation.
  record.owner(mine.owner);
  staff_fields(record, mine);
  record.count(mine.slimeresources);  // 20
  record.write_only(mine.predictedslimeresources);
  record.count(mine.totalstartingslimeresources, Record::kMostCounted, kMineYield);
  point_fields(record, mine);  // 23 to 30
}

void settle_mine(Game& game, Mine& mine, const Record&) { ask_again_for_everyone(game, mine); }

}  // namespace oozeholm
