/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/art_library.h"

namespace oozeholm {

// mkdtemp overwrites the six X's in place, so path_ ends up as the real name.
TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "oozeholm-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, std::string_view text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

std::string TempDir::read(std::string_view name) const { return read_file(path(name)); }

}  // namespace oozeholm
