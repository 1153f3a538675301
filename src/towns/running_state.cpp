/*
 * Each answer is looked up in the room, so with neither button there `map_paused` and
 * `map_running` are both false.
 */
#include "towns/running_state.h"

#include "core/game.h"

namespace oozeholm {

bool map_paused(const Game& game) { return game.room.exists<PlayButtonBase>(); }

bool map_running(const Game& game) { return game.room.exists<PauseButtonBase>(); }

bool battle_pending(const Game& game) { return game.room.exists<PreBattleMenuBase>(); }

}  // namespace oozeholm
