// The button that shows how many cards the player holds, and opens and closes the carousel.
#pragma once

#include "cards/icon_bar.h"

namespace oozeholm {

class CardButton final : public IconBar {
 public:
  enum Timer { kWakeUp = 0 };
  static constexpr Point kPlace{1090, 90};

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_battlecardoption"; }
  void describe(Fields& fields) override;

  /// The last card has been played.
  void grey_out();

 private:
  bool active_ = false;
};

}  // namespace oozeholm
