// The turn by which a town of a rival clan runs itself.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// Arms the town's next turn, 7 to 12 seconds from now.
void schedule_turn(Game& game, Town& town);
/// The same for every town that a rival owns, as play begins.
void start_rival_turns(Game& game);

/// Income, then a building or recruits. Waits while the map is paused.
void take_turn(Game& game, Town& town);

/// A step of the turn: decides what the town sends to the linked towns of its own clan.
void set_share_policy(Town& town);

}  // namespace oozeholm
