// The watchtowers and the gatewall that stand around a town or a camp.
#pragma once

#include "platform/full_array.h"
#include "platform/sprite.h"
#include "towns/balance.h"

namespace oozeholm {

/// From the town or camp: the first tower, and the second.
inline constexpr FullArray<Point, kMostWatchtowers> kTowerSpots{{{26, 11}, {-25, 11}}};

struct Defences {
  Point at;
  int towers;
  bool wall;
  bool highlighted;
  const Palette* palette;

  /// The far half of the wall and the yard, which lie under everything else.
  void draw_rear(Canvas& canvas) const;
  void draw_front(Canvas& canvas) const;
};

}  // namespace oozeholm
