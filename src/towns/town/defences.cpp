/*
 * Draws a wall and its towers in two passes, so that the caller can put pictures of its own
 * between the rear and the front.
 */
#include "towns/town/defences.h"

#include <algorithm>
#include <span>

#include "platform/canvas.h"
#include "towns/balance.h"
#include "towns/sprites.h"

namespace oozeholm {

void Defences::draw_rear(Canvas& canvas) const {
  if (wall) canvas.sprite(spr_map_gatewallrear, 0, at, {.palette = palette});
}

void Defences::draw_front(Canvas& canvas) const {
  const Style look{.palette = palette};
  // Keeps the span within the table of spots whatever `towers` holds. One tower means only the
  // right-hand spot.
  const auto standing = static_cast<std::size_t>(std::clamp(towers, 0, kMostWatchtowers));
  const auto spots = std::span(kTowerSpots.values).first(standing);
  // Highlights go first so that they show around the towers, not over them.
  if (highlighted) {
    for (const Point spot : spots) canvas.sprite(spr_townwatchtowerselected, 0, at + spot);
  }
  for (const Point spot : spots) canvas.sprite(spr_map_watchtower, 0, at + spot, look);
  if (!wall) return;
  if (highlighted) canvas.sprite(spr_towngatewallselected, 0, at);
  canvas.sprite(spr_map_gatewall, 0, at, look);
}

}  // namespace oozeholm
