/*
 * Moves a territory to another clan in a fixed order. Sharing ends first, then the workplaces lose
 * their collectors and change owner, and the town's jobs are counted afresh. Plot icons, the
 * town's workers and the border colour follow.
 */
#include "towns/town/ownership.h"

#include <algorithm>

#include "core/game.h"
#include "towns/buildings/workplace.h"
#include "towns/territory.h"
#include "towns/workers/share_worker.h"

namespace oozeholm {
namespace {

template <class T>
auto in_territory(Game& game, const Town& town) {
  return game.room.all<T>().where(
      [&town](const T& each) { return each.linkedtotown == town.linkedtotown; });
}

void stop_sharing(Game& game, Town& town) {
  // A link has a slot at each end, and both must be cleared or the partner would go on sharing.
  // The partners themselves stay, so sharing can be set up again.
  for (ShareSlot& slot : town.sharing) {
    slot.status = Sharing::kNothing;
    ShareSlot* back = slot.partner ? slot.partner->slot_toward(town) : nullptr;
    if (back) back->status = Sharing::kNothing;
  }
  for (ShareWorker& worker : game.room.all<ShareWorker>()) {
    if (worker.toreturnhome.get() == &town || worker.headingtowardstown.get() == &town) {
      worker.finish(game);
    }
  }
}

/// A grey town is nearly all collectors, and would have nobody to build with.
void share_out_jobs(Game& game, Town& town) {
  // Uses the ordered level, so a house still being built counts. Level 4 gives 3 collectors, and
  // level 1 still gives one.
  const int level = town.predictedtownlevel;
  town.totalslimeworkersfree = kSlimesPerLevel * level;
  town.slimeresourcecolletors = town.slimeresourcecolletorsfree = std::max(1, level - 1);
  town.slimeresourcecolletorstochangetoslimeworkers = 0;

  // Workplaces keep their staff as far as the free slimes go, in the order the room lists them.
  // With 5 free and staffs of 4 and 3, the first keeps 4 and the second is cut to 1. Whoever is
  // left over becomes a `slimeworker`, so collectors, staff and workers add up to the total.
  int free = town.totalslimeworkersfree - town.slimeresourcecolletors;
  for (Workplace& workplace : in_territory<Workplace>(game, town)) {
    workplace.workerrequest = 0;
    while (workplace.staff() > free) workplace.dismiss_worker(game);
    free -= workplace.staff();
  }
  town.slimeworkers = free;
}

}  // namespace

void hand_over(Game& game, Town& town, Clan clan) {
  stop_sharing(game, town);
  for (Workplace& workplace : in_territory<Workplace>(game, town)) {
    workplace.dismiss_collectors(game);
    workplace.owner = clan;
  }
  town.owner = clan;
  share_out_jobs(game, town);
  for (PlotIcon& icon : in_territory<PlotIcon>(game, town)) icon.owner = clan;
  // Matched by home town and not by territory, so workers who are out elsewhere change clan too.
  for (Worker& worker : game.room.all<Worker>()) {
    if (worker.toreturnhome.get() == &town) worker.change_clan(game, clan);
  }
  show_owner(game, town.linkedtotown, clan);
}

}  // namespace oozeholm
