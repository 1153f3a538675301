// Asks before a battle is left from its pause menu, and then leaves it.
#pragma once

#include "core/ui/confirm_box.h"

namespace oozeholm {

enum class BattleExit {
  kRetreat,  ///< Back to the island, at the price of the whole army.
  kMainMenu,
  kCount,
};

class ExitBox final : public ConfirmBox {
 public:
  enum Timer { kLeave };

  explicit ExitBox(BattleExit exit);

  /// Takes the place of the other exit's box.
  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;

  /// Closes the box, unless its exit has been confirmed: that cannot be taken back.
  void dismiss(Game& game);

 private:
  void confirm(Game& game);

  BattleExit exit_;
  bool confirmed_ = false;
};

}  // namespace oozeholm
