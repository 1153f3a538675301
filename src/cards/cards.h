// What the battle's controller asks of cards and coins.
#pragma once

namespace oozeholm {

class Game;

/// The card button and the coin counter.
void create_card_controls(Game& game);
/// One for each rival on the field, so the armies must have been placed.
void create_vs_texts(Game& game);

/// Each rival on the field tries each kind of card that it holds, once.
void play_rival_cards(Game& game);

/// In every step. During the fight, a press on a coin takes it.
void tap_coins(Game& game);

}  // namespace oozeholm
