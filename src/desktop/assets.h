// Finds the pictures, fonts, sounds and pages that the build lays beside the program.
#pragma once

#include <filesystem>

namespace oozeholm {

/// In the build folder or an installation. Throws when there is none.
std::filesystem::path find_assets();

}  // namespace oozeholm
