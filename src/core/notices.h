// What the player is still to be told of the game's files.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace oozeholm {

class Storage;

/// How long a screen that shows one line at a time shows each, in frames in which it can be read.
inline constexpr int kNoticeFrames = 8 * kFramesPerSecond;

/// Lines that wait until a screen has shown them. They outlast the room in which they were said,
/// so that a line said just before the player leaves an island is read on the next screen.
class Notices {
 public:
  /// Once: a line that is waiting already is not said twice.
  void add(std::string line);
  /// A line that holds only in the room in which it is said, such as one about "this island", with
  /// the words that take its place once the player has left that room.
  void add_here(std::string line, std::string elsewhere);
  /// Called as the room changes.
  void leave_room();
  /// Takes in the files that the storage kept aside since it was last asked.
  void collect(Storage& storage);

  /// For a screen that shows one line at a time, for a while: nothing when none is waiting.
  const std::string* first() const { return notices_.empty() ? nullptr : &notices_.front().line; }
  /// Counts a frame in which the first line was seen. Once it has been seen for `frames`, it goes.
  void seen_first(int frames);
  /// For a screen that shows every line for as long as it stands.
  std::vector<std::string> take_all();

 private:
  struct Notice {
    std::string line;
    std::string elsewhere;
  };

  std::vector<Notice> notices_;
  int first_seen_ = 0;  ///< Frames.
};

}  // namespace oozeholm
