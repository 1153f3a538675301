/*
 * Turns an instance toward a goal and moves it: by setting its speed, by one straight step, or by
 * a step that looks for a way around boxes.
 */
#include "platform/motion.h"

#include <algorithm>

namespace oozeholm {
namespace {

constexpr double kGreatestTurn = 30;
constexpr int kDetourIncrement = 10;  // degrees

}  // namespace

void head_toward(Instance& mover, Point goal, double speed) {
  mover.set_direction(direction_between(mover.position(), goal));
  mover.speed = speed;
}

bool step_straight(Instance& mover, Point goal, double length) {
  const Point way = goal - mover.position();
  const double remaining = distance({}, way);
  if (remaining > 0) mover.set_direction(direction_between({}, way));
  const bool arrives = remaining <= length;
  // Landing on the goal itself avoids rounding and, as long as `length` is not negative, keeps a
  // `remaining` of 0 out of the division.
  mover.move_to(arrives ? goal : mover.position() + way * (length / remaining));
  return arrives;
}

void step_among_boxes(Instance& mover, Point goal, double length, std::span<const Box> obstacles) {
  const Point start = mover.position();
  const double remaining = distance(start, goal);
  if (remaining == 0 || length <= 0) return;

  const Box box = mover.box();
  const auto is_free = [&](Point shift) {
    return std::ranges::none_of(obstacles, [there = box.moved(shift)](const Box& obstacle) {
      return obstacle.overlaps(there);
    });
  };
  const double stride = std::min(length, remaining);
  const double look_ahead = std::min(length * kStepsLookedAhead, remaining);
  const double straight = direction_between(start, goal);
  // Half of a crowd tries its left first and half its right, so that it spreads evenly.
  const int favoured_side = mover.id() % 2 == 0 ? 1 : -1;

  // Tries the smallest detours first, but only directions within one turn of the present one.
  // Facing 0 with the goal at 90, the first to qualify is 30, at a detour of 60.
  for (int detour = 0; detour <= 180; detour += kDetourIncrement) {
    for (const int side : {favoured_side, -favoured_side}) {
      const double direction = straight + side * detour;
      if (std::abs(turn_between(mover.direction(), direction)) > kGreatestTurn) continue;
      const Point way = heading(direction);
      if (!is_free(way * stride) || !is_free(way * look_ahead)) continue;
      mover.set_direction(direction);
      mover.move_to(detour == 0 && remaining <= length ? goal : start + way * stride);
      return;
    }
  }
  // No direction was free, so the mover turns on the spot, which brings other directions within
  // reach of the next call.
  mover.set_direction(mover.direction() + favoured_side * kGreatestTurn);
}

}  // namespace oozeholm
