// What everything on a battlefield may ask about the battle: sides, phase and played cards.
#pragma once

#include "core/card_kind.h"
#include "platform/instance.h"

namespace oozeholm {

/// The home clan defends on the left. Its attacker comes from the right.
enum class Side { kHome, kAway };

Side side_of(const Game& game, Clan clan);
inline bool at_home(const Game& game, Clan clan) { return side_of(game, clan) == Side::kHome; }

constexpr Side opposite(Side side) { return side == Side::kHome ? Side::kAway : Side::kHome; }
/// Along x, toward the other side.
constexpr int forward_of(Side side) { return side == Side::kHome ? 1 : -1; }

/// A button that lies over the field. A press on it is no press on the ground beneath.
class BattleControl : public Instance {};

/// The Begin button. The armies walk in and wait for as long as it exists.
class Preparation : public BattleControl {};

bool preparing(const Game& game);

/// The icon of a card that has been played, which holds for the rest of the battle.
class PlayedCard : public Instance {
 public:
  Clan clan() const { return clan_; }
  CardKind kind() const { return kind_; }

 protected:
  PlayedCard(Clan clan, CardKind kind) : clan_(clan), kind_(kind) { join_group(clan); }

 private:
  Clan clan_;
  CardKind kind_;
};

bool card_in_play(const Game& game, Clan clan, CardKind kind);

}  // namespace oozeholm
