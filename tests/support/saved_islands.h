// For tests of saving: an island with one of everything, busy play on any island, and a picture of
// what must outlast a Continue.
#pragma once

#include <set>

#include "support/staged_map.h"

namespace oozeholm {

/// The staged map with the real save hooks. Red has five plots and a camp. A grey third territory
/// has a farm, a market and a shrine, and a camp on its fourth plot. The player has a king. The
/// extras of levels 3 and 6 are there on every level.
class StoredMap : public StagedMap {
 public:
  static constexpr Point kRedCamp{1500, 1206};
  static constexpr Point kGreyTown{1900, 900};
  static constexpr Point kGreyCamp{2140, 1006};
  static constexpr Point kKing{1000, 896};

  /// No frame has run.
  explicit StoredMap(const TempDir& files, int level = kConquestLevel);
};

/// A player who has been through the tutorials, so that islands are saved and open without advice.
void skip_tutorials(const TempDir& files);
/// The settings of a Conquest island that has been entered before.
void mark_conquest_entered(const TempDir& files);
std::string_view world_file_of(int level);

/// Begins a campaign level or a Conquest island, and runs to the start of play.
void begin_island(TestGame& game, int level, int conquest_size = 1);
/// Taps the title screen's Continue box for that kind of island.
void tap_continue(TestGame& game, int level);
/// The same, and runs to the end of the frame of the restore.
void continue_island(TestGame& game, int level);
/// Runs the first frames of an island, to the end of the restore.
void run_to_restore(TestGame& game);

/// Conquers most of the grey land and builds on it while the map runs. It ends
/// paused, with sites going up, a sale under way and an army on the march.
void play_busily(TestGame& game, int frames);
void save_now(TestGame& game);

/// One line for each value that a save must keep, from the flat names of the objects and globals.
std::multiset<std::string> lasting_state(Game& game);

}  // namespace oozeholm
