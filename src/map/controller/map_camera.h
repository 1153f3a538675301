// How the view moves over an island: toward a glide or a lock, or with the player's drag.
#pragma once

#include "core/camera.h"

namespace oozeholm {

/// Draws the view's centre toward itself until the next touch. Unlike a lock, it blocks nothing.
class CameraGlide final : public Instance {
 public:
  CameraGlide() { settle(); }
  std::string type_name() const override { return "obj_tempcameramovement"; }
};

void move_camera(Game& game, DragScroll& drag);

/// Centres the view on the point at once, within the room, and holds it there by a new lock in
/// place of all others.
void jump_camera_to(Game& game, Point centre);

/// Draws the view there gently and holds it, within the room, by a new lock in place of all others.
CameraLock& lock_camera_on(Game& game, Point centre);
/// Draws the view there gently, within the room, until the next touch.
CameraGlide& glide_camera_to(Game& game, Point centre);

}  // namespace oozeholm
