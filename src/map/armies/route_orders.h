// The player's orders to the selected army, and what armies do that end up on one spot.
#pragma once

#include <optional>

#include "towns/army.h"

namespace oozeholm {

/// Tells a tap, which sends the selected army, from a drag of the view, which does not.
class RouteTaps {
 public:
  void step(Game& game);

 private:
  Handle<Army> army_;  ///< Held from a press on the island until the finger lifts or strays.
  Point pressed_in_view_;
  Point pressed_in_room_;
};

/// Two of the player's armies merge if they fit in one. Otherwise the later one steps aside.
void share_out_spots(Game& game);

}  // namespace oozeholm
