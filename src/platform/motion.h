// Ways for an instance to get somewhere: straight, or around whatever is in its way.
#pragma once

#include <span>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

/// Sets the direction and speed by which the room moves the instance.
void head_toward(Instance& mover, Point goal, double speed);

/// Moves at once, by at most `length`, and faces that way. True when it has arrived.
bool step_straight(Instance& mover, Point goal, double length);

/// One step of at most `length` toward the goal that enters none of the boxes. The mover turns by
/// at most 30 degrees, on the spot if every way within that turn is blocked.
void step_among_boxes(Instance& mover, Point goal, double length, std::span<const Box> obstacles);

/// A way counts as free when it is free for this many steps.
inline constexpr int kStepsLookedAhead = 3;

/// `step_among_boxes` around instances. Those that the mover already overlaps do not count, or it
/// could never leave them.
template <class Obstacles>
void step_around(Instance& mover, Point goal, double length, const Obstacles& obstacles) {
  const Box here = mover.box();
  const Box reach = here.grown(length * kStepsLookedAhead);
  std::vector<Box> near;
  for (const Instance& obstacle : obstacles) {
    const Box box = obstacle.box();
    if (box.overlaps(reach) && !box.overlaps(here)) near.push_back(box);
  }
  step_among_boxes(mover, goal, length, near);
}

}  // namespace oozeholm
