// What a victory changes on the island: a town's owner, a camp's fall, the end of a clan.
#pragma once

#include "core/clan.h"

namespace oozeholm {

class Camp;
class Game;
class Town;

/// The territory passes to the captor with its plots, buildings, mines and slimes.
void capture_town(Game& game, Town& town, Clan captor);

void fell_camp(Game& game, Camp& camp);

/// Its king has fallen: its armies disband, and its towns pass to the player.
void dissolve_clan(Game& game, Clan clan);

/// After a change of owner: the other rivals aim at the town, and its owner at the camps around it.
void move_attack_points(Game& game, const Town& town, Clan former_owner);

}  // namespace oozeholm
