// For tests of files that the game cannot use: the copies that it keeps aside, and a game that may
// not read what its player may not.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"
#include "support/temp_dir.h"

namespace oozeholm {

/// The copies of the file that are kept aside as plain files: NAME.bad, NAME.2.bad and so on.
std::vector<std::string> kept_copies(const TempDir& files, std::string_view name);

/// What the player reads of a file kept aside, under its first name or another.
std::string kept_line(std::string_view name, Keeping how = Keeping::kRefused, int number = 1);

/// Root may read any file, so where the test runs as root the game runs as nobody, in a folder
/// that is given to nobody.
class AsNobody {
 public:
  explicit AsNobody(const std::string& folder);
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;
  ~AsNobody();

 private:
  bool switched_ = false;
};

}  // namespace oozeholm
