// The panel along the bottom of the screen in which the player's king speaks.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// Shows what a subclass has to say. What a tap on it does is the subclass's own rule.
class SpeechPanel : public Instance {
 public:
  /// For `create_in_view`. It leaves the corners of the view free.
  static constexpr Point kPlace{600, 636};
  static constexpr double kDepth = -15000;

  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;

 protected:
  SpeechPanel();

  /// Wrapped to at most four lines of some 58 letters.
  virtual std::string words(const Game& game) const = 0;
  /// Whether the cue to tap is shown: not while the king waits for the player to do something.
  virtual bool awaits_tap(const Game&) const { return true; }
};

}  // namespace oozeholm
