/*
 * Moves workers and collectors between a town and a workplace. Both walk out by road, turn their
 * path round on arrival and then serve: a worker stays at its task until dismissed, a collector
 * exchanges goods and goes home. Stocks and promises are booked when a collector leaves and
 * corrected when it arrives or is dismissed. Once the workplace is cleared, a slime only walks its
 * path to the end and vanishes.
 */
#include "towns/workers/town_worker.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/motion.h"
#include "towns/island.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

/// A slime leaves the road this many pixels from the middle of its workplace.
constexpr double kYardRadius = 26;

/// Where no road leads to a workplace, it is better reached across country than never.
Path way_between(const Game& game, Point from, Point to) {
  return find_route(game, from, to).value_or(Path({from, to}));
}

}  // namespace

// ---- Townsfolk ----

Townsfolk::Townsfolk(Town& home, Workplace& place) : Worker(home), workplace(place) {}

// Without a workplace or a home nothing is served or booked any more.
void Townsfolk::step(Game& game) {
  if (map_paused(game)) return;
  if (workplace && toreturnhome) {
    serve(game);
  } else if (walk()) {
    game.room.destroy(*this);
  }
}

// True once, in the frame of arrival. The path is sought on the first call, and turned here so
// that it already leads home. Being within kYardRadius is enough: at 27 pixels it walks on, at 26
// it has arrived.
bool Townsfolk::walk_out(const Game& game) {
  if (path.points().empty()) path = way_between(game, position(), workplace->position());
  if (!walk() && distance(position(), workplace->position()) > kYardRadius) return false;
  turn_back();
  arrived_ = true;
  return true;
}

void Townsfolk::leave() {
  // After arrival the path leads home already; a second turn would send the slime back to the
  // workplace.
  if (!arrived_) turn_back();
  workplace = {};
  carrying = Pile::kNone;
}

void Townsfolk::describe(Fields& fields) {
  Worker::describe(fields);
  fields.show("workplace", workplace);
}

// ---- TownWorker ----

TownWorker::TownWorker(Town& home, Workplace& place, std::size_t its_spot)
    : Townsfolk(home, place), spot(its_spot) {}

void TownWorker::create(Game& game) {
  Worker::create(game);
  // The spot is taken at departure, not on arrival, so free_spot cannot give it to the next
  // worker.
  workplace->crew.at(spot) = this;
  right_side = spot == 0;                   // The other two would stand on the windmill there.
  image_index = static_cast<double>(spot);  // A crew does not strike in unison.
}

void TownWorker::station() {
  arrived_ = true;
  arm(kStart, 1);
}

void TownWorker::timer(Game& game, int which) {
  if (which != kStart || !workplace || !arrived_) return;
  // This worker never walked out, so its way home is made here for the day it is dismissed.
  path = way_between(game, workplace->position(), toreturnhome->doorstep());
  const Task task = workplace->task_of(*this);
  move_to(task.spot);
  act(*task.motion, task.facing);
}

void TownWorker::serve(Game& game) {
  if (!arrived_) {
    if (!walk_out(game)) return;
    // Moves from the count of those on the road to the count of those at work; its task starts in
    // the next frame.
    workplace->slimeworkersonroute = std::max(0, workplace->slimeworkersonroute - 1);
    ++workplace->slimeworkers;
    return;
  }
  // Asked anew in every frame, so the worker walks over when its spot changes.
  const Task task = workplace->task_of(*this);
  if (step_straight(*this, task.spot, kWorkerSpeed)) {
    act(workplace->busy() ? *task.motion : spr_workerstanding, task.facing);
  } else {
    act(spr_workerwalking, task.spot);
  }
}

void TownWorker::dismiss() {
  // Before leave, which clears the workplace.
  workplace->crew.at(spot) = {};
  leave();
}

void TownWorker::describe(Fields& fields) {
  Townsfolk::describe(fields);
  const std::string_view own = workplace ? workplace->spot_field() : "";
  for (const char* name : {"buildingposition", "marketbuildingposition", "shrinebuildingposition",
                           "minebuildingposition"}) {
    fields.show(name, name == own ? static_cast<double>(spot + 1) : 0);
  }
  const Point place = own == "buildingposition" ? workplace->task_of(*this).spot : Point{};
  fields.show("farmposx", place.x);
  fields.show("farmposy", place.y);
}

// ---- Collector ----

Collector::Collector(Town& home, Workplace& place, const Errand& errand)
    : Townsfolk(home, place), errand_(errand) {}

// Books the errand in advance. A fetch raises the town's predicted stock, while a supply takes the
// goods out of the town at once, except for grey, which does not pay. The promise tells the
// workplace what is coming or going.
void Collector::create(Game& game) {
  Worker::create(game);
  const auto [good, amount] = errand_.load;
  --toreturnhome->slimeresourcecolletorsfree;
  ++workplace->slimecollectoronroute;
  workplace->promised[good] += amount;
  if (errand_.kind == Errand::kFetch) {
    toreturnhome->stock(good).predicted += amount;
  } else {
    carrying = errand_.look;
    if (clan != Clan::kGrey) toreturnhome->stock(good).add(-amount);
  }
}

void Collector::serve(Game& game) {
  if (!arrived_) {
    if (walk_out(game)) exchange_goods();
  } else if (walk()) {
    dismiss();
    game.room.destroy(*this);
  }
}

// Runs once, on arrival, and ends the promise. A supply leaves its amount at 0, so dismiss adds
// nothing to the town later.
void Collector::exchange_goods() {
  auto& [good, amount] = errand_.load;
  int& store = *workplace->store(good);
  workplace->promised[good] -= amount;
  if (errand_.kind == Errand::kSupply) {
    store += std::exchange(amount, 0);
    carrying = Pile::kNone;
    return;
  }
  // The store may hold less than was promised. With 10 booked and 6 there, 6 are taken and the
  // town's predicted stock falls by 4, to match what will really arrive.
  const int taken = std::clamp(store, 0, amount);
  toreturnhome->stock(good).predicted -= amount - taken;
  store -= taken;
  amount = taken;
  carrying = errand_.look;
}

// Works at any point of the trip. After arrival the load is credited at once, even if the
// collector is still on the road; before it, the bookings made in create are undone. Either way
// the collector counts as home, and the figure that walks on is only for show.
void Collector::dismiss() {
  const auto [good, amount] = errand_.load;
  Stock& stock = toreturnhome->stock(good);
  if (arrived_) {
    stock.held += amount;
  } else {
    workplace->promised[good] -= amount;
    if (errand_.kind == Errand::kFetch) stock.predicted -= amount;
    if (errand_.kind == Errand::kSupply && clan != Clan::kGrey) stock.add(amount);
  }
  workplace->slimecollectoronroute = std::max(0, workplace->slimecollectoronroute - 1);
  toreturnhome->take_collector_in();
  // Last, since the lines above still need the workplace.
  leave();
}

void Collector::describe(Fields& fields) {
  Townsfolk::describe(fields);
  // A collector on its way to fetch already has an amount in its errand but carries nothing yet.
  const int carried = carrying == Pile::kNone ? 0 : errand_.load.amount;
  const bool food = errand_.load.good == Good::kFood;
  fields.show("collector", workplace ? 1 : 0);
  fields.show("slimefood", food ? carried : 0);
  fields.show("slimeresources", food ? 0 : carried);
}

}  // namespace oozeholm
