// Fills the empty room with an island: the same step for the campaign and for Conquest.
#pragma once

namespace oozeholm {

class Game;
class Random;
struct IslandRecords;

/// Sizes the room, paints the ground with the random numbers given, and creates everything but the
/// map's controller. Of the landmarks it makes only the figures.
void furnish_island(Game& game, const IslandRecords& island, Random& painting);

}  // namespace oozeholm
