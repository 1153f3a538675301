// What the king points at, and the golden arrow that shows it.
#pragma once

#include <optional>

#include "platform/instance.h"

namespace oozeholm {

struct Mark {
  Point at;                ///< In the room.
  bool on_screen = false;  ///< A control, which stays where it is when the view moves.
  double width = 0;        ///< Of a control.
};

/// Nothing for null.
std::optional<Mark> mark_of(const Instance* thing);
std::optional<Mark> mark_of_control(const Instance* control);

/// False for what lies outside the view, or under a menu, and for a thing so close to the king's
/// lines or the news that its ring or its arrow would cross them.
bool in_sight(const Game& game, const Mark& mark);

/// For what is out of sight, the arrow points the way from the edge of the view.
void draw_arrow(const Game& game, Canvas& canvas, const Mark& mark);

/// In the room, what the ring and the arrow around a mark in sight may cover as they pulse and bob.
std::optional<Box> marker_extent(const Game& game, const Mark& mark);

}  // namespace oozeholm
