// The unseen overseer of an island's armies: it takes their orders and decides their meetings.
#pragma once

#include "map/armies/route_orders.h"

namespace oozeholm {

class Marshal final : public Instance {
 public:
  Marshal() { visible = false; }

  void step(Game& game) override;
  std::string type_name() const override { return "obj_armymarshal"; }
  void describe(Fields& fields) override;

  int runningframes = 0;  ///< Since the island was entered.

 private:
  RouteTaps taps_;
};

}  // namespace oozeholm
