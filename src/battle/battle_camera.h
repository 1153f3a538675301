// Moves the view over a battlefield, and decides what is close enough to it to be drawn.
#pragma once

#include "core/camera.h"

namespace oozeholm {

class BattleCamera {
 public:
  /// Once the armies stand: structures, and a king behind them, let the view go further left.
  void survey(const Game& game);
  void step(Game& game);
  void describe(Fields& fields);

  /// The view is travelling over to the player's home. A press stops it.
  bool panning = false;

 private:
  void keep_on_field(Game& game) const;

  DragScroll drag_;
  bool townbattle_ = false;
  bool townbattlewithking_ = false;
};

/// Hides what is far from the view. Scenery is left to the canvas.
void cull(Game& game);

}  // namespace oozeholm
