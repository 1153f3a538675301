/*
 * Runs what every workplace shares: its workers, its requests for collectors and its warning. Each
 * step lets the subclass `work`, sends staff away if the place no longer takes them, calls
 * `keep_up`, and then asks `errand` whether a collector is needed. Subclasses build their errands
 * with `fetch`, which takes goods to the town, or `supply`, which brings them from it. Goods
 * already promised to collectors are counted in both, so that no load is ordered twice.
 */
#include "towns/buildings/workplace.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/town.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr Point kAboveRoof{0, -30};
constexpr Point kHeapSpots[]{{0, 0}, {9, 2}, {4, -6}, {-7, 4}, {2, 7}};

constexpr EnumArray<Trouble, WarningFace> kWarningFaces{
    {kWarnNoWorker, kWarnNoCollector, kWarnFarmExhausted, kWarnNoTrees, kWarnMineEmpty}};

}  // namespace

void Workplace::step(Game& game) {
  const bool running = !map_paused(game);
  // `work` is reached only with workers present and wanted. On a paused map `busy_` keeps its last
  // value.
  if (running) busy_ = slimeworkers > 0 && takes_workers() && work(game);
  while (!takes_workers() && staff() > 0) dismiss_worker(game);
  keep_up(game);

  const Town* town = town_of(game, linkedtotown);
  // `keep_up` may have ended a sale and destroyed this workplace, which must not get a new warning
  // then.
  if (!town || destroyed()) return;
  if (running) {
    collectorrequest = errand(*town) ? 1 : 0;
    // Counts the running frames since the request began, and starts again at 0 once no errand is
    // left.
    frames_waited = collectorrequest > 0 ? frames_waited + 1 : 0;
  }
  show_trouble(game, owner == Clan::kGreen ? trouble(*town) : std::nullopt);
}

// ---- Workers ----

void Workplace::dismiss_worker(Game& game) {
  // A rival's request has not left the pool yet, and grey workers never came out of one.
  bool back_to_pool = owner == Clan::kGreen;
  // Whoever is least settled goes first: an open request, then a worker on the way, then one at
  // work.
  if (workerrequest > 0) {
    --workerrequest;
  } else {
    const bool walking = slimeworkersonroute > 0;
    --(walking ? slimeworkersonroute : slimeworkers);
    back_to_pool = owner != Clan::kGrey;
    // Searches from the back of the crew for someone in the same state as the counter just
    // lowered.
    const auto last = std::find_if(crew.rbegin(), crew.rend(), [walking](const auto& worker) {
      return worker && worker->at_work() != walking;
    });
    if (last != crew.rend()) (*last)->dismiss();
  }
  Town* town = town_of(game, linkedtotown);
  if (town && back_to_pool) ++town->slimeworkers;
}

void Workplace::dismiss_everyone(Game& game) {
  while (staff() > 0) dismiss_worker(game);
  // Catches crew members still held after the counters have run out.
  for (const Handle<TownWorker>& worker : crew) {
    if (worker) worker->dismiss();
  }
  dismiss_collectors(game);
}

void Workplace::dismiss_collectors(Game& game) {
  for (Collector& collector : game.room.all<Collector>()) {
    if (collector.workplace.get() == this) collector.dismiss();
  }
  // Requests and collectors under way are reset together, as nobody is coming any more.
  collectorrequest = slimecollectoronroute = 0;
}

bool Workplace::at_work(std::size_t spot) const {
  // Spots beyond the crew are allowed and read as empty, which `describe_points` relies on.
  return spot < crew.size() && crew[spot] && crew[spot]->at_work();
}

bool Workplace::put_in_work(int& counter, int needed) const {
  counter += slimeworkers;
  if (counter < needed) return false;
  // The surplus counts toward the next unit. If 100 were needed, 3 workers would go from 99 to 102
  // and leave 2. One call yields one unit at most.
  counter -= needed;
  return true;
}

// ---- Collectors ----

std::optional<Errand> Workplace::fetch(const Town& town, Load lying, Pile look) const {
  const int unclaimed = lying.amount - promised[lying.good];
  // Collectors come for full loads only, unless the place is exhausted and the heap will not grow
  // further.
  if (unclaimed < (exhaustion() ? 1 : kFullLoad)) return std::nullopt;
  // Whatever a rival's town gets beyond its most is lost to the clamp.
  const int capacity = is_rival(owner) ? kRivalMostStock : kTownCapacity;
  // The town's remaining room can cut a load short: with 8 unclaimed and room for 3, the errand is
  // for 3.
  const int amount = std::min({unclaimed, kFullLoad, capacity - town.stock(lying.good).predicted});
  if (amount <= 0) return std::nullopt;
  return Errand{Errand::kFetch, {lying.good, amount}, look};
}

std::optional<Errand> Workplace::supply(const Town& town, Load lying, Pile look) const {
  // Nothing is ordered for a place without staff, or while stock and promised goods already make
  // up a full load.
  if (staff() == 0 || lying.amount + promised[lying.good] >= kFullLoad) return std::nullopt;
  // A rival's town keeps enough to go on building. Grey's supplies cost its town nothing.
  const int reserve = is_rival(owner) ? kRivalPlenty : kTownReserve;
  // Only what lies above the reserve may leave the town. If it held 25 and kept 20, the load would
  // be 5 at most.
  const int spare = owner == Clan::kGrey ? kFullLoad : town.stock(lying.good).held - reserve;
  if (spare <= 0) return std::nullopt;
  return Errand{Errand::kSupply, {lying.good, std::min(spare, kFullLoad)}, look};
}

void Workplace::draw_waiting(Canvas& canvas, Point at, int amount, Pile look) {
  for (const Point spot : kHeapSpots) {
    // Each heap stands for a load, and a remainder is drawn from a quarter load up. With loads of
    // 20, 24 goods show one heap and 25 show two. Five heaps are the most.
    if (amount < kFullLoad / 4) return;
    canvas.sprite(spr_goods, goods_frame(look), at + spot);
    amount -= kFullLoad;
  }
}

// ---- Warnings ----

std::optional<Trouble> Workplace::trouble(const Town& town) const {
  // Only one trouble is shown, so the order ranks them: exhaustion, then missing workers, then
  // missing collectors.
  if (const std::optional<Trouble> spent = exhaustion()) return spent;
  if (takes_workers() && staff() == 0) return Trouble::kNoWorker;
  if (needs_collectors() && town.slimeresourcecolletors <= 0) return Trouble::kNoCollector;
  return std::nullopt;
}

void Workplace::show_trouble(Game& game, std::optional<Trouble> trouble) {
  if (!trouble) {
    if (warning_) game.room.destroy(*warning_);
    return;
  }
  // A symbol already standing is reused, and only its trouble changes.
  if (!warning_) warning_ = game.room.create<WarningSymbol>(position() + kAboveRoof);
  warning_->workplace = this;
  warning_->trouble = *trouble;
}

void WarningSymbol::create(Game&) {
  sprite = &spr_warningsymbol;
  image_speed = 0;
  depth = -y;
}

void WarningSymbol::end_step(Game& game) {
  image_index = kWarningFaces[trouble];
  // Removes the symbol when its workplace has gone, since that can no longer call `show_trouble`.
  if (!workplace) game.room.destroy(*this);
}

void WarningSymbol::draw_end(const Game& game, Canvas& canvas) const {
  // Sways up to 2 pixels either way, once in about 42 frames (2π / 0.15).
  const double bob = 2 * std::sin(0.15 * game.frame());
  canvas.sprite(*sprite, image_index, position() + Point{0, bob});
}

void WarningSymbol::describe(Fields& fields) {
  fields.show("workplace", workplace);
  fields.show("trouble", static_cast<int>(trouble));
}

// ---- Flat names ----

void Workplace::describe(Fields& fields) {
  PlotObject::describe(fields);
  fields.add("workerrequest", workerrequest, 0, kMostWorkers);
  fields.add("slimeworkersonroute", slimeworkersonroute, 0, kMostWorkers);
  fields.add("slimeworkers", slimeworkers, 0, kMostWorkers);
}

void Workplace::describe_errands_and_spots(Fields& fields) {
  fields.add("collectorrequest", collectorrequest);
  fields.add("slimecollectoronroute", slimecollectoronroute);
  for (std::size_t spot = 0; spot < crew.size(); ++spot) {
    // Names count from 1, so `crew[0]` appears as `workeratposition1` and
    // `workeratposition1inplace`.
    const std::string name = "workeratposition" + std::to_string(spot + 1);
    fields.show(name, crew[spot] ? 1 : 0);
    fields.show(name + "inplace", at_work(spot));
  }
}

void Workplace::describe_points(Fields& fields, const std::string& name) const {
  for (std::size_t point = 0; point < kStoredPoints; ++point) {
    fields.show(name + std::to_string(point + 1), at_work(point));
  }
}

}  // namespace oozeholm
