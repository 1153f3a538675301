/*
 * Links the battle's controller to cards and coins: it creates the controls, lets rivals play and
 * takes tapped coins. Rivals go through play_card, which also refuses a card that is used up.
 */
#include "cards/cards.h"

#include "battlefield/combatant.h"
#include "battlefield/spoils.h"
#include "cards/card_button.h"
#include "cards/card_play.h"
#include "cards/coins.h"
#include "core/camera.h"
#include "core/game.h"
#include "core/sounds.h"

namespace oozeholm {
namespace {

constexpr Cue kCoinTaken{sound_coincollect, 100, 0.7};

void take_rival_turn(Game& game, Clan clan) {
  for (const CardKind kind : kCardKinds) {
    if (!can_hold(clan, kind) || game.globals.cards[clan].counts[kind] <= 0) continue;
    // Tested before the draw, so an unsuitable card takes no random number.
    if (!army_suits(game, clan, kind)) continue;
    if (game.random.up_to(1) == 1) play_card(game, clan, kind);
  }
}

}  // namespace

void create_card_controls(Game& game) {
  game.room.create_in_view<CardButton>(CardButton::kPlace);
  game.room.create_in_view<CoinCounter>(CoinCounter::kPlace);
}

void create_vs_texts(Game& game) {
  for (const Clan clan : kRivalClans) {
    if (on_field(game, clan)) add_vs_text(game, clan);
  }
}

void play_rival_cards(Game& game) {
  for (const Clan clan : kRivalClans) {
    if (on_field(game, clan) && game.globals.cards[clan].total > 0) take_rival_turn(game, clan);
  }
}

void tap_coins(Game& game) {
  const std::optional<Point> press = game.press();
  if (!press || preparing(game) || game.room.exists<CameraLock>()) return;
  // With a magnet in play, presses do nothing here. Finding a coin under the press also ensures
  // that nearest has one to return below.
  if (game.room.exists<CoinMagnet>() || !game.room.all<DroppedCoin>().at(*press)) return;
  play(game, kCoinTaken);
  game.room.all<DroppedCoin>().nearest(*press)->collect(game);
}

}  // namespace oozeholm
