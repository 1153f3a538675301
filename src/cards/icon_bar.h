// The row of played cards along the bottom of the screen: the player's, "VS", then the rival's.
#pragma once

#include "battlefield/battle_state.h"

namespace oozeholm {

class SlotIcon : public PlayedCard {
 public:
  SlotIcon(Clan clan, CardKind kind);

  void step(Game& game) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  double positionx = 0;  ///< In the view, before a crowded bar is squeezed.
};

/// Hands out the slots. It is the base of the card button, as only that sees cards being played.
class IconBar : public BattleControl {
 public:
  void describe(Fields& fields) override;

  /// Puts the icon in its clan's next slot. One of the player's pushes the rivals' side along.
  void add(Game& game, SlotIcon& icon);

 private:
  /// The rivals leave the first slot to the "VS".
  PerClan<int> next_slot_{{0, 0, 1, 1, 1}};
};

void add_vs_text(Game& game, Clan rival);

}  // namespace oozeholm
