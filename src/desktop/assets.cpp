/*
 * Tries two places in turn, starting from the program's own folder, and takes the first that has
 * an art folder inside, so an unrelated folder called assets is passed over.
 */
#include "desktop/assets.h"

#include "desktop/sdl.h"

namespace oozeholm {

std::filesystem::path find_assets() {
  const Owned<char, SDL_free> base(checked(SDL_GetBasePath(), "find the program's folder"));
  const std::filesystem::path program_folder = base.get();
  for (const char* place : {"assets", OOZEHOLM_INSTALLED_ASSETS}) {
    const std::filesystem::path assets = (program_folder / place).lexically_normal();
    if (std::filesystem::is_directory(assets / "art")) return assets;
  }
  throw std::runtime_error("cannot find the game's assets beside " + program_folder.string());
}

}  // namespace oozeholm
