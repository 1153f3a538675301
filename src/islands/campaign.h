// The campaign's islands, whose files are built into the game.
#pragma once

#include <string_view>

namespace oozeholm {

class Game;
struct IslandRecords;

/// The text of assets/islands/level<N>.island. Empty when there is none.
std::string_view island_text(int level);

/// Fills the room with the island, which looks the same on every entry.
void furnish_campaign_island(Game& game, const IslandRecords& island);

}  // namespace oozeholm
