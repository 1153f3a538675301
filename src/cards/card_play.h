// When a card may be played and what playing it does, for the player and the rivals alike.
#pragma once

#include "core/card_kind.h"

namespace oozeholm {

class Game;

/// The player needs one unit that the card helps, and a rival an army that is worth it. A ranged
/// critical card also suits any clan that is at home behind towers or a gatewall.
bool army_suits(const Game& game, Clan clan, CardKind kind);

/// Whether it can be played only once in a battle, and has been.
bool used_up(const Game& game, Clan clan, CardKind kind);

bool playable(const Game& game, Clan clan, CardKind kind);

/// Spends the card, applies it and shows it. Does nothing, and says so, unless it is playable.
bool play_card(Game& game, Clan clan, CardKind kind);

}  // namespace oozeholm
