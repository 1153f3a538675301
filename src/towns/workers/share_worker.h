// A collector on a share trip: to a linked town with a load, and home again.
#pragma once

#include "towns/town/town.h"
#include "towns/workers/worker.h"

namespace oozeholm {

struct ShareWay {
  std::vector<Point> points;
  std::size_t first_leg;  ///< So many of them lead to the route point.
};

class ShareWorker final : public Worker {
 public:
  enum Timer { kSetOff = 0 };

  ShareWorker(Town& home, const ShareSlot& slot, Load goods, ShareWay way);

  void create(Game& game) override;
  void timer(Game&, int which) override { started_ = started_ || which == kSetOff; }
  void step(Game& game) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  /// Ends the trip here and now, with the goods delivered and the collector at home.
  void finish(Game& game);

  Handle<Town> headingtowardstown;
  Load load;
  bool randomresource = false;  ///< Its resources are stone, not wood.

 private:
  void deliver();
  InstanceId target() const;

  Handle<ShareRoutePoint> waypoint_;
  std::size_t first_leg_;
  bool started_ = false;
  bool delivered_ = false;
};

}  // namespace oozeholm
