// The file that keeps what a Conquest island is generated from.
#pragma once

namespace oozeholm {

class Game;

/// For a new island, writes its size, clan count and seed. For a continued one, which is known by
/// the file being there, reads the first two, and first keeps a copy of a damaged file aside.
/// Either way the globals are then within their ranges.
void load_or_store_conquest_settings(Game& game);

}  // namespace oozeholm
