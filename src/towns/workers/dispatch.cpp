/*
 * Matches a town's slimes with the open requests of its workplaces. In each free frame a rival may
 * first raise a request of its own; then one worker leaves, or failing that one collector, and a
 * wait begins before the next. The new slime enters itself in its crew or takes itself off the
 * free collectors when it is created.
 */
#include "towns/workers/dispatch.h"

#include <algorithm>

#include "core/game.h"
#include "towns/running_state.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

// The query refers to the town, so it must not outlive it. A workplace of another clan in the same
// territory is left out.
auto workplaces_of(Game& game, const Town& town) {
  return game.room.all<Workplace>().where([&town](const Workplace& workplace) {
    return workplace.linkedtotown == town.linkedtotown && workplace.owner == town.owner;
  });
}

/// `kMostWorkers` when all are taken.
std::size_t free_spot(const Workplace& workplace) {
  const auto spot = std::ranges::find_if(workplace.crew, [](const auto& each) { return !each; });
  return static_cast<std::size_t>(spot - workplace.crew.begin());
}

/// The workplace with the smallest crew asks for one more. The town's last worker is kept for
/// building, unless a site has nobody at all.
void ask_for_rival(Game& game, const Town& town) {
  Workplace* neediest = nullptr;
  for (Workplace& workplace : workplaces_of(game, town)) {
    // One open request anywhere holds back the next, so a rival never asks for two at once.
    if (workplace.workerrequest > 0) return;
    const bool may_take_last = !workplace.finished() && workplace.staff() == 0;
    if (!workplace.takes_workers() || workplace.staff() >= kMostWorkers) continue;
    // With one worker left, only an unfinished site without staff qualifies; with none left, no
    // workplace does.
    if (town.slimeworkers < (may_take_last ? 1 : 2)) continue;
    if (!neediest || workplace.staff() < neediest->staff()) neediest = &workplace;
  }
  if (neediest) ++neediest->workerrequest;
}

/// The player's requests have left the pool already, and grey's never draw on it.
bool send_worker(Game& game, Town& town) {
  const bool from_pool = is_rival(town.owner);
  if (from_pool && town.slimeworkers <= 0) return false;
  for (Workplace& workplace : workplaces_of(game, town)) {
    if (workplace.workerrequest <= 0 || !workplace.takes_workers()) continue;
    const std::size_t spot = free_spot(workplace);
    // A full crew leaves its request open, and the next workplace is tried.
    if (spot == kMostWorkers) continue;
    if (from_pool) --town.slimeworkers;
    --workplace.workerrequest;
    // TownWorker takes this back when it arrives and counts itself as working instead.
    ++workplace.slimeworkersonroute;
    game.room.create<TownWorker>(town.doorstep(), town, workplace, spot);
    return true;
  }
  return false;
}

/// To the workplace that has waited longest.
bool send_collector(Game& game, Town& town) {
  if (town.slimeresourcecolletorsfree <= 0) return false;
  Workplace* next = nullptr;
  for (Workplace& workplace : workplaces_of(game, town)) {
    if (workplace.collectorrequest <= 0 || !workplace.errand(town)) continue;
    // On equal waits the first one found goes first.
    if (!next || workplace.frames_waited > next->frames_waited) next = &workplace;
  }
  if (!next) return false;
  --next->collectorrequest;
  // Back to the end of the queue, so one workplace with many requests does not keep the others
  // waiting.
  next->frames_waited = 0;
  game.room.create<Collector>(town.doorstep(), town, *next, *next->errand(town));
  return true;
}

int open_requests(Game& game, const Town& town) {
  int requests = 0;
  for (const Workplace& workplace : workplaces_of(game, town)) {
    requests += std::clamp(workplace.workerrequest, 0, kMostWorkers);
    // Several collector requests count as one: 2 workers and 3 collectors asked for at a workplace
    // make 3.
    requests += workplace.collectorrequest > 0;
  }
  return requests;
}

}  // namespace

void dispatch(Game& game, Town& town) {
  if (map_paused(game)) return;
  if (town.departure_wait > 0) --town.departure_wait;
  if (town.departure_wait == 0) {
    if (is_rival(town.owner)) ask_for_rival(game, town);
    if (send_worker(game, town) || send_collector(game, town)) {
      // Set only when someone has left, so a request that comes after a quiet time is answered at
      // once.
      town.departure_wait = kFramesBetweenDepartures;
    }
  }
  // Counted after the departure, so a slime that has just left is no longer in it.
  town.totalrequired = open_requests(game, town);
}

TownWorker& station_worker(Game& game, Town& town, Workplace& workplace) {
  auto& worker =
      game.room.create<TownWorker>(workplace.position(), town, workplace, free_spot(workplace));
  worker.station();
  // Counted here because a stationed worker skips the arrival in serve, where this is done for
  // others.
  ++workplace.slimeworkers;
  return worker;
}

}  // namespace oozeholm
