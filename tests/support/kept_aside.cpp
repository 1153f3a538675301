/*
 * Reads back the copies of a file that were set aside, builds the line expected for one, and
 * lowers the process's rights for as long as a switched AsNobody lives.
 */
#include "support/kept_aside.h"

#include <unistd.h>

#include <filesystem>

#include "core/files.h"

namespace oozeholm {

std::vector<std::string> kept_copies(const TempDir& files, std::string_view name) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(files.path())) {
    const std::string each = entry.path().filename().string();
    // For a file named save, both save.bad and save.2.bad pass; in the first, one dot serves both
    // tests.
    const bool copy = each.starts_with(std::string(name) + ".") && each.ends_with(".bad");
    // A link at a kept name is no copy, wherever it leads.
    if (copy && entry.is_regular_file() && !entry.is_symlink()) copies.push_back(files.read(each));
  }
  return copies;
}

std::string kept_line(std::string_view name, Keeping how, int number) {
  const std::string copy =
      std::string(name) + (number == 1 ? "" : "." + std::to_string(number)) + ".bad";
  return kept_aside_line({std::string(name), how, copy});
}

AsNobody::AsNobody(const std::string& folder) {
  if (geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  // The folder is given away first, as that takes the rights that seteuid lays down. The real user
  // stays root, so the destructor can switch back.
  if (chown(folder.c_str(), kNobody, kNobody) != 0 || seteuid(kNobody) != 0) return;
  switched_ = true;
}

AsNobody::~AsNobody() {
  if (switched_) static_cast<void>(seteuid(0));
}

}  // namespace oozeholm
