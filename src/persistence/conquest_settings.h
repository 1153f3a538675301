// The file that keeps what a Conquest island is made from, and how far its play has come.
#pragma once

#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "platform/storage.h"

namespace oozeholm {

class Game;

/// The only writer of the Conquest settings: the island's size, clan count and seed, and three
/// flags. Each write is of the whole file, with any key of another program that stood beside them.
class ConquestSettings {
 public:
  /// Of an island that was entered before: 0 on a new island, 1 from its first entry on.
  enum class Flag { kTreesWereCut, kWasEntered };

  /// On entering the island. A continued one, known by the file being there, takes its size and
  /// clan count from it; a damaged file is kept aside first and written back whole, each value as
  /// it was read, and one that cannot be used at all is replaced by the settings of a new island.
  /// For a new island, writes the globals' size and clan count and the seed. Either way the
  /// globals are then within their ranges.
  explicit ConquestSettings(Game& game);

  /// Both flags, which a save of the island needs to be laid over it.
  bool entered_before() const { return trees_were_cut_ && was_entered_; }
  void set(Game& game, Flag flag);
  /// True only the first time it is asked of an island.
  bool take_new_island_flag(Game& game);
  /// With each save of the island, so that its files go together: writes the settings again
  /// where they are not as they were last written, or the last write of them failed.
  void make_good(Game& game);
  /// Once the island's save has been judged: tells the player what became of an island whose
  /// settings were damaged, in one line.
  void tell_of_damage(Game& game, bool continued);

 private:
  void write(Game& game);

  IniFile file_;
  /// The text of the file on the disk, as it was read or last written: the same is not written
  /// again, so that a failing write of what is there already fails nothing.
  std::string on_disk_;
  double size_ = 0;
  double clans_ = 0;
  double seed_ = 0;
  bool trees_were_cut_ = false;
  bool is_new_ = true;
  bool was_entered_ = false;
  /// The damaged file as it was kept aside, until the player is told.
  std::vector<KeptFile> kept_;
};

}  // namespace oozeholm
