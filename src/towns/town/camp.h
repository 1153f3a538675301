// A grey post on a building plot. It blocks the plot until its garrison is beaten.
#pragma once

#include "towns/points.h"
#include "towns/town/plot.h"

namespace oozeholm {

class Camp final : public PlotObject {
 public:
  /// Armed with 1 by whoever beats the camp.
  enum Timer { kDemolition = 0 };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_camp"; }
  void describe(Fields& fields) override;

  Point doorstep() const { return position() + kDoorstep; }
  /// False for the sentinel above the map.
  bool on_island() const { return y > 0; }
  bool falling() const { return armed(kDemolition); }
  bool stands() const { return on_island() && !falling(); }

  int watchtower = 0;  ///< 0 to 2.
  bool gatewall = false;
};

}  // namespace oozeholm
