// A button that starts an island by two taps: the first arms it, the second closes the curtain.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class StartButton : public Instance {
 public:
  enum Timer { kEnterIsland = 0 };

  void timer(Game& game, int which) override;
  void describe(Fields& fields) override;

  void tap(Game& game);
  void set_armed(bool armed);

  bool confirm = false;  ///< Armed.

 protected:
  StartButton(const Sprite& normal_look, const Sprite& armed_look);

  virtual bool available(const Game& game) const = 0;
  /// At the second tap.
  virtual void clear_the_way(Game& game) = 0;
  /// Once the curtain has closed.
  virtual void enter(Game& game) = 0;

 private:
  const Sprite& normal_look_;
  const Sprite& armed_look_;
};

}  // namespace oozeholm
