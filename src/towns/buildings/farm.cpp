/*
 * Turns the workers' frames into food, taking each unit from what the soil can still grow. The
 * food waits in `slimefood` for collectors, and the same count chooses the crop's picture and the
 * heaps beside it. Once the soil is spent the workers stand idle, and farms of clans other than
 * the player's renew it themselves in `keep_up`.
 */
#include "towns/buildings/farm.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/town.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr FullArray<Point, kMostWorkers> kLeftSpots{{{-22, 0}, {-22, -14}, {-22, 12}}};
constexpr FullArray<Point, kMostWorkers> kRightSpots{{{2, 0}, {22, -14}, {22, 12}}};
constexpr Point kMiddleOfField{-12, 0};
constexpr Point kHarvestSpot{33, 20};

}  // namespace

bool Farm::produce(Game&) {
  if (exhausted() || slimefood >= kMostGoodsWaiting) return false;
  if (put_in_work(totalslimefoodcounter, kWorkPerGood)) {
    ++slimefood;
    --totalstartingslimefood;
  }
  return true;
}

void Farm::keep_up(Game& game) {
  if (owner != Clan::kGreen && in_service() && exhausted()) replenish_unasked(game);
  Building::keep_up(game);
}

void Farm::replenish_unasked(Game& game) {
  Town* town = town_of(game, linkedtotown);
  // Rivals pay for new soil, and other clans that get here pay an empty cost. A town that can't
  // pay is asked again in the next frame.
  const Cost cost = is_rival(owner) ? kReplenishCost : Cost{};
  if (!town || !town->can_pay(cost) || map_paused(game)) return;
  town->pay(cost);
  replenish();
}

Task Farm::own_task(const TownWorker& worker) const {
  const Point spot = (worker.right_side ? kRightSpots : kLeftSpots)[worker.spot];
  return {position() + spot, position() + kMiddleOfField, &spr_workerhoeing};
}

std::optional<Errand> Farm::own_errand(const Town& town) const {
  return fetch(town, {Good::kFood, slimefood}, Pile::kFood);
}

// Besides raising the warning, this makes `fetch` accept less than a full load, so the last food
// of a spent field is still collected.
std::optional<Trouble> Farm::exhaustion() const {
  return in_service() && exhausted() ? std::optional(Trouble::kFarmExhausted) : std::nullopt;
}

int Farm::finished_frame() const {
  if (exhausted()) return kFarmExhausted;
  // The crop ripens as a load grows, and is cut when the load is full.
  return std::max(slimefood, 0) % kFullLoad * (kFarmRipe + 1) / kFullLoad;
}

void Farm::draw_goods(Canvas& canvas) const {
  // While the field still grows, only full loads lie beside it, since the rest is seen as the
  // ripening crop. With loads of 8, 13 food would show as 8. A spent field has no crop, so
  // everything is shown.
  const int harvested = exhausted() ? slimefood : slimefood / kFullLoad * kFullLoad;
  draw_waiting(canvas, position() + kHarvestSpot, harvested, Pile::kFood);
}

void Farm::describe(Fields& fields) {
  Building::describe(fields);
  describe_errands_and_spots(fields);
  fields.add("slimefood", slimefood);
  fields.add("totalslimefoodcounter", totalslimefoodcounter);
  fields.add("totalstartingslimefood", totalstartingslimefood);
  fields.add("totalstartingslimefoodreplenish", totalstartingslimefoodreplenish);
}

}  // namespace oozeholm
