// The banner that ends an island, with its stars, a last word and the way to the level select.
#pragma once

#include "map/endings/outcome.h"
#include "map/menus/menu.h"

namespace oozeholm {

class EndBanner final : public MapMenu {
 public:
  static constexpr Point kPlace{600, 100};

  explicit EndBanner(Outcome result);

  void create(Game& game) override;
  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override {
    return how == Outcome::kWon ? "obj_level_complete" : "obj_level_failed";
  }

  const Outcome how;

 private:
  int stars_shown(const Game& game) const;
  void draw_stars(const Game& game, Canvas& canvas) const;
  void draw_board(const Game& game, Canvas& canvas) const;
  const char* last_word(const Game& game) const;

  int age_ = 0;  ///< Frames.
};

}  // namespace oozeholm
