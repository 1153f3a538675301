// An island's state as the text of a world save, and the way back from it.
#pragma once

#include <string>

namespace oozeholm {

class Game;
class IniFile;

/// For the island in play. It changes nothing in the game.
std::string world_as_text(Game& game);

/// A file without a town is no save, whatever else it holds.
bool holds_towns(const IniFile& file);
/// Whether no section holds far more records than an island could. Reading so many would take
/// seconds, and then the island would crawl.
bool within_limits(const IniFile& file, int level);
/// Whether every saved town stands where a town of this island does.
bool towns_fit_island(const Game& game, const IniFile& file);

/// Puts the saved stumps in place of their trees, which must still be awake.
void restore_cut_trees(Game& game, const IniFile& file);
/// Removes from a fresh island what the save brings back, and then lays the save over it.
void restore_world(Game& game, const IniFile& file);

}  // namespace oozeholm
