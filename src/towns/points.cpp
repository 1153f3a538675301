/*
 * Points are hidden and settled as they are made, and the kinds below hand their fields to
 * `Fields` under the names of the members.
 */
#include "towns/points.h"

#include "platform/fields.h"

namespace oozeholm {

MapPoint::MapPoint() {
  visible = false;
  settle();
}

void MarkerPoint::describe(Fields& fields) { fields.add("spacefree", spacefree); }

void AiPoint::describe(Fields& fields) {
  fields.add("defencepoint", defencepoint);
  fields.add("spacefree", spacefree);
}

void ShareRoutePoint::describe(Fields& fields) {
  fields.add("waypoint", waypoint);
  fields.add("route1", route1);
  fields.add("route2", route2);
}

}  // namespace oozeholm
