// What moves the view on islands and battlefields alike: camera locks, and the player's drag.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// Marks where the view's centre should be. While one exists the view cannot be dragged, and many
/// controls ignore taps.
class CameraLock final : public Instance {
 public:
  CameraLock() { settle(); }
  std::string type_name() const override { return "obj_cameramovement"; }
};

/// Holds the view where it is.
void lock_camera(Game& game);

/// The ground follows the finger, and coasts on for a moment when it is let go.
class DragScroll {
 public:
  /// Once a frame, except while a camera lock exists.
  void step(Game& game);
  void describe(Fields& fields);

 private:
  /// The coast along one axis.
  struct Coast {
    int momentum = 0;  ///< Pixels a frame, less by one each frame.
    bool forward = false;

    void follow(double finger_movement);
    double advance(double position, double limit);
  };

  void drag(Game& game);
  void coast(Game& game);

  bool scroll_ = false;
  Point previous_;
  Coast horizontal_;
  Coast vertical_;
};

}  // namespace oozeholm
