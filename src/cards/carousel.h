// The player's hand, one card at a time: tap the card to select it, then your own side to play it.
#pragma once

#include "battlefield/battle_state.h"

namespace oozeholm {

class CarouselCard final : public Instance {
 public:
  void create(Game& game) override;
  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_battlecards"; }
  void describe(Fields& fields) override;

  CardKind shown() const;
  /// Deselects, and shows the next kind that the player holds: 1 goes forward and -1 back.
  void browse(Game& game, int way);

 private:
  /// The part of the field that plays the card lights up while it is selected.
  void select(Game& game, bool selected);
  void play_shown(Game& game);

  bool selected_ = false;
  int totaldifferentcards_ = 0;
};

class CarouselArrow final : public BattleControl {
 public:
  explicit CarouselArrow(bool right);

  void create(Game& game) override;
  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override { draw_self(canvas); }
  std::string type_name() const override { return "obj_battlecardarrow"; }
  void describe(Fields& fields) override;

 private:
  bool arrowrightside_;
};

void open_carousel(Game& game);
void close_carousel(Game& game);

}  // namespace oozeholm
