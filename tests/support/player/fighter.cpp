/*
 * Plays a battle in rounds of up to `kFramesBetweenTaps` frames until the game is in a room
 * without a home clan. Each round clears away speech, then either presses Begin, after playing
 * cards if the odds are poor, or goes for one dropped coin once the Begin button is gone.
 */
#include "support/player/fighter.h"

#include <stdexcept>

#include "battle/begin.h"
#include "battlefield/battle_state.h"
#include "battlefield/spoils.h"
#include "cards/card_button.h"
#include "cards/card_play.h"
#include "cards/carousel.h"
#include "map/armies/strength.h"
#include "platform/screen.h"
#include "support/player/hands.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

constexpr int kLongestBattle = 10 * 60 * kFramesPerSecond;
/// As fast as a person picks coins up.
constexpr int kFramesBetweenTaps = 20;
/// Cards are saved while our strength is so many times theirs.
constexpr double kEasyOdds = 2;
constexpr int kMostCardTaps = 14;
/// In the view.
constexpr Box kClearOfButtons{200, 120, 1000, 660};

bool is_hard(const Game& game) {
  const Globals& globals = game.globals;
  double theirs = 0;
  for (const Clan clan : kClans) {
    if (clan != Clan::kGreen) theirs += strength(globals.battle_counts[clan]);
  }
  // Watchtower and gate wall count for whichever side is at home. With 30 against 20 the battle is
  // hard, since 30 < 2 * 20.
  double ours = strength(globals.battle_counts[Clan::kGreen]);
  (at_home(game, Clan::kGreen) ? ours : theirs) +=
      strength({}, {globals.watchtower, globals.gatewall != 0});
  return ours < kEasyOdds * theirs;
}

void play_cards(Hands& hands) {
  const Game& game = hands.game();
  if (game.globals.cards[Clan::kGreen].total == 0) return;
  const auto is_ours = [](const Unit& unit) { return unit.clan() == Clan::kGreen; };
  if (const Unit* unit = game.room.all<Unit>().where(is_ours).first()) {
    hands.look_at(unit->position());
  }
  hands.tap(*game.room.first<CardButton>());
  const Point own_side{at_home(game, Clan::kGreen) ? 300.0 : 900.0, 350};
  // The limit ends the loop when cards remain that cannot be played, as the arrow would otherwise
  // turn the carousel forever.
  for (int turn = 0; turn < kMostCardTaps && game.room.exists<CarouselCard>(); ++turn) {
    const CarouselCard& card = *game.room.first<CarouselCard>();
    if (playable(game, Clan::kGreen, card.shown())) {
      hands.tap(card);
      hands.tap(game.room.in_view(own_side));
    } else {
      hands.tap(*game.room.first<CarouselArrow>());
    }
  }
}

void reach_for_coin(Hands& hands) {
  const Room& room = hands.game().room;
  const DroppedCoin* coin = room.all<DroppedCoin>().nearest(room.in_view(kViewCentre));
  if (!coin) return;
  // A coin outside this part of the view is only brought closer now; a later round can tap it.
  if (kClearOfButtons.moved(room.view()).contains(coin->box().centre())) {
    hands.tap(*coin);
  } else {
    hands.look_at(coin->position());
  }
}

}  // namespace

void fight_battle(Hands& hands) {
  const Game& game = hands.game();
  const int deadline = game.frame() + kLongestBattle;
  const auto is_over = [&] { return !home_clan_of(game.room_id()); };
  // The wait also sets the pace, since each round handles at most one coin.
  while (!hands.wait_until(is_over, kFramesBetweenTaps)) {
    if (game.frame() > deadline) throw std::runtime_error("a battle does not end");
    hands.hear_out();
    const BeginButton* begin = game.room.first<BeginButton>();
    if (!begin) {
      // While a Begin button exists but cannot be pressed, the round does nothing more.
      reach_for_coin(hands);
    } else if (begin->buttonpress) {
      if (is_hard(game)) play_cards(hands);
      hands.tap(*begin);
    }
  }
}

}  // namespace oozeholm
