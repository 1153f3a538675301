/*
 * Digs stone out of a limited yield and heaps it up until collectors fetch it. `productive` is the
 * switch for the rest: once the yield is gone the mine takes no workers, so the inherited step
 * dismisses them, the entrance looks empty and a warning is due. What is already in the heap can
 * still be collected.
 */
#include "towns/buildings/mine.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/depths.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr FullArray<Point, kMostWorkers> kSpots{{{-10, 25}, {0, 20}, {10, 15}}};
/// Each miner hews at a rock beside him, so that they do not all strike the same way.
constexpr FullArray<Point, kMostWorkers> kRocks{{{-24, 16}, {10, 0}, {24, 10}}};

}  // namespace

void Mine::create(Game& game) {
  image_speed = 0;
  depth = kBehindItsYard - y;
  // Gives the mine its sprite and frame at once, before its first step.
  keep_up(game);
}

bool Mine::work(Game& game) {
  // The yield needs no check here, because the step calls `work` only while `takes_workers` holds.
  if (slimeresources >= kMostGoodsWaiting) return false;
  if (put_in_work(work_done_, kWorkPerGood)) {
    ++slimeresources;
    --totalstartingslimeresources;
    if (owner == Clan::kGreen) count_gathered_resource(game);
  }
  return true;
}

void Mine::keep_up(Game&) {
  // Counting at least 1 as left keeps the frame below `sprite->frames`. With a yield of 100 and 8
  // frames, 50 left would give 50 * 8 / 100 = 4, and none left 99 * 8 / 100 = 7.
  const int dug = kMineYield - std::clamp(totalstartingslimeresources, 1, kMineYield);
  sprite = productive() ? &spr_map_miningentrance : &spr_map_miningentranceempty;
  image_index = dug * sprite->frames / kMineYield;
  palette = palette_of(owner);
  predictedslimeresources = slimeresources - promised[Good::kResources];
}

Task Mine::task_of(const TownWorker& worker) const {
  return {position() + kSpots[worker.spot], position() + kRocks[worker.spot], &spr_workermining};
}

std::optional<Errand> Mine::errand(const Town& town) const {
  return fetch(town, {Good::kResources, slimeresources}, Pile::kStone);
}

// It also lowers the smallest load that `fetch` accepts to 1, so the last stones don't stay
// behind.
std::optional<Trouble> Mine::exhaustion() const {
  return productive() ? std::nullopt : std::optional(Trouble::kMineEmpty);
}

void Mine::draw(const Game&, Canvas& canvas) const {
  if (selected) canvas.sprite(spr_buildingselected, 0, position());
  draw_self(canvas);
  draw_waiting(canvas, position() + minedropoff, slimeresources, Pile::kStone);
}

void Mine::describe(Fields& fields) {
  Workplace::describe(fields);
  describe_owner(fields, owner);
  describe_errands_and_spots(fields);
  fields.add("totalstartingslimeresources", totalstartingslimeresources);
  fields.add("slimeresources", slimeresources);
  fields.add("predictedslimeresources", predictedslimeresources);
  fields.add("minedropoffxposition", minedropoff.x);
  fields.add("minedropoffyposition", minedropoff.y);
  for (std::size_t spot = 0; spot < kSpots.values.size(); ++spot) {
    // The first spot's fields carry no number and the second's end in 2.
    const std::string number = spot == 0 ? "" : std::to_string(spot + 1);
    fields.show("minexposition" + number, kSpots[spot].x);
    fields.show("mineyposition" + number, kSpots[spot].y);
  }
  describe_points(fields, "slimeatminepoint");
}

}  // namespace oozeholm
