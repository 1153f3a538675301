/*
 * Answers questions about the battle from the current room and the instances in it, so no answer
 * is stored and none can go stale.
 */
#include "battlefield/battle_state.h"

#include "core/game.h"

namespace oozeholm {

Side side_of(const Game& game, Clan clan) {
  return game.room_id() == home_room(clan) ? Side::kHome : Side::kAway;
}

bool preparing(const Game& game) { return game.room.exists<Preparation>(); }

bool card_in_play(const Game& game, Clan clan, CardKind kind) {
  return game.room.all<PlayedCard>(clan)
      .where([kind](const PlayedCard& card) { return card.kind() == kind; })
      .any();
}

}  // namespace oozeholm
