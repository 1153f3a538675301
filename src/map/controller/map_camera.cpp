/*
 * Eases the view toward a glide or a lock, and lets the player's drag act only while there is no
 * lock. A lock or a press destroys the glide first, so the glide never pulls against either of
 * them. The functions below that make a target clamp it to the room first, so easing toward it
 * does not lead past the edge.
 */
#include "map/controller/map_camera.h"

#include "core/game.h"

namespace oozeholm {
namespace {

/// The share of the remaining way that the view covers in a frame.
constexpr double kEase = 0.1;

// The floor keeps the view on whole pixels: from 0 toward 50 it moves to 5, then to 9.5, floored
// to 9.
void ease_toward(Room& room, const Instance& target) {
  const Point eased = room.view() + (target.position() - room.view() - kViewCentre) * kEase;
  room.set_view({std::floor(eased.x), std::floor(eased.y)});
}

Point centre_within(const Room& room, Point centre) {
  return room.view_within_room(centre - kViewCentre) + kViewCentre;
}

}  // namespace

void move_camera(Game& game, DragScroll& drag) {
  Room& room = game.room;
  const CameraLock* lock = room.first<CameraLock>();
  if (lock || game.press()) room.destroy_all<CameraGlide>();
  if (const CameraGlide* glide = room.first<CameraGlide>()) ease_toward(room, *glide);
  if (lock) {
    ease_toward(room, *lock);
  } else {
    drag.step(game);
  }
}

void jump_camera_to(Game& game, Point centre) {
  game.room.destroy_all<CameraLock>();
  game.room.set_view(game.room.view_within_room(centre - kViewCentre));
  lock_camera(game);
}

CameraLock& lock_camera_on(Game& game, Point centre) {
  game.room.destroy_all<CameraLock>();
  return game.room.create<CameraLock>(centre_within(game.room, centre));
}

CameraGlide& glide_camera_to(Game& game, Point centre) {
  game.room.destroy_all<CameraGlide>();
  return game.room.create<CameraGlide>(centre_within(game.room, centre));
}

}  // namespace oozeholm
