/*
 * Moves the view with the player's finger and lets it coast after release. While a press is held,
 * drag shifts the view and sets each axis's momentum from the latest movement; once it has ended,
 * later steps spend that momentum.
 */
#include "core/camera.h"

#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {

void lock_camera(Game& game) { game.room.create<CameraLock>(game.room.in_view(kViewCentre)); }

void DragScroll::step(Game& game) {
  const Pointer& pointer = game.pointer;
  // A fresh press always starts over: the last release may have fallen under a lock or a pause.
  if (scroll_ && !pointer.pressed()) {
    if (pointer.held()) drag(game);
  } else {
    if (pointer.pressed()) {
      scroll_ = true;
      previous_ = *pointer.pressed();
    }
    coast(game);
  }
  if (!pointer.held()) {
    scroll_ = false;
    previous_ = {};
  }
}

void DragScroll::drag(Game& game) {
  // The view moves against the finger, so the ground moves with it.
  const Point movement = game.pointer.position() - previous_;
  previous_ = game.pointer.position();
  horizontal_.follow(movement.x);
  vertical_.follow(movement.y);
  game.room.set_view(game.room.view_within_room(game.room.view() - movement));
}

void DragScroll::coast(Game& game) {
  Room& room = game.room;
  room.set_view({horizontal_.advance(room.view().x, room.size.width - kViewSize.width),
                 vertical_.advance(room.view().y, room.size.height - kViewSize.height)});
}

// A last movement of 7 pixels gives a momentum of 4, and so a coast of 4 + 3 + 2 + 1 = 10 pixels.
// A finger that rests before release leaves no coast.
void DragScroll::Coast::follow(double finger_movement) {
  momentum = static_cast<int>(std::lround(std::abs(finger_movement) / 2));
  forward = finger_movement <= 0;
}

double DragScroll::Coast::advance(double position, double limit) {
  if (momentum <= 0) return position;
  const double reached = position + (forward ? momentum : -momentum);
  // Reaching the room's edge ends the coast on that axis alone.
  if (forward ? reached >= limit : reached <= 0) {
    momentum = 0;
    return forward ? limit : 0;
  }
  --momentum;
  return reached;
}

void DragScroll::describe(Fields& fields) {
  fields.add("scroll", scroll_);
  fields.add("prevx", previous_.x);
  fields.add("prevy", previous_.y);
  fields.add("momentum", horizontal_.momentum);
  fields.add("momentum2", vertical_.momentum);
  fields.add("scrolldir", horizontal_.forward);
  fields.add("scrolldir2", vertical_.forward);
  fields.show("usemomentum", 1);
}

}  // namespace oozeholm
