// An island brought within one battle of its victory, for play to carry on from there.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class Army;

/// What stands between the player and the victory: an army of a rival's king, or the garrison of
/// the last town to take.
struct LastBattle {
  Handle<const Army> ours;
  Handle<const Army> theirs;
};

/// On an island that has begun. Every rival king but one has fallen, with what falls with him, and
/// the last one stands alone in his town; or the player holds all the towns that the victory asks
/// for but one, whose garrison is small. The player's first army is strong, and waits on a free
/// marker point near the enemy, out of his reach. Only the game's own rules change the island: a
/// king's fall, a capture, an army's removal. On the wind machine's level there is no battle to
/// stage: the machine has charged past the last raid, and its town must be held for 72 seconds
/// more.
LastBattle stage_last_battle(Game& game);

}  // namespace oozeholm
