/*
 * Carries one load to a linked town and brings the collector home. The end of the path is reached
 * twice: the first time the goods are handed over and the path is turned, the second time the trip
 * is finished. finish may also come early, and settles whatever is still open.
 */
#include "towns/workers/share_worker.h"

#include "core/game.h"
#include "platform/fields.h"
#include "towns/running_state.h"

namespace oozeholm {

ShareWorker::ShareWorker(Town& home, const ShareSlot& slot, Load goods, ShareWay way)
    : Worker(home),
      headingtowardstown(slot.partner),
      load(goods),
      waypoint_(slot.waypoint),
      first_leg_(way.first_leg) {
  path = Path(std::move(way.points));
}

void ShareWorker::create(Game& game) {
  Worker::create(game);
  // A random number is drawn only for resources; a food trip leaves the sequence alone.
  randomresource = load.good == Good::kResources && game.random.up_to(1) == 1;
  carrying = pile_of(load.good, randomresource);
  arm(kSetOff, 1);
}

void ShareWorker::step(Game& game) {
  if (!started_ || map_paused(game) || !walk()) return;
  if (delivered_) {
    finish(game);
  } else {
    deliver();
    turn_back();
  }
}

// Only held rises, since the sender raised predicted at departure. The amount is set to 0, so that
// the second call, from finish, adds nothing. If the partner is gone, the load is lost.
void ShareWorker::deliver() {
  if (headingtowardstown) headingtowardstown->stock(load.good).held += load.amount;
  load.amount = 0;
  carrying = Pile::kNone;
  delivered_ = true;
}

void ShareWorker::finish(Game& game) {
  deliver();
  // Gives back the collector that the sender took off the free ones.
  if (toreturnhome) toreturnhome->take_collector_in();
  game.room.destroy(*this);
}

InstanceId ShareWorker::target() const {
  if (delivered_) return toreturnhome.id();
  // With 5 points in the first leg, points 0 to 4 lead to the route point and point 5 on to the
  // town.
  return waypoint_ && path.next() < first_leg_ ? waypoint_.id() : headingtowardstown.id();
}

std::string ShareWorker::type_name() const {
  return with_clan_word("obj_{}slimetownshareworker", clan);
}

void ShareWorker::describe(Fields& fields) {
  Worker::describe(fields);
  const bool food = load.good == Good::kFood;
  fields.show("headingtowardstown", headingtowardstown);
  fields.show("target", target());
  fields.show("markers", delivered_ ? 1 : 2);
  fields.show("takingslimefoodtotown", !delivered_ && food);
  fields.show("takingslimeresourcestotown", !delivered_ && !food);
  fields.show("slimefood", food ? load.amount : 0);
  fields.show("slimeresources", food ? 0 : load.amount);
  fields.add("randomresource", randomresource);
}

}  // namespace oozeholm
