#include "desktop/screenshot.h"

#include <SDL_image.h>

#include "desktop/assets.h"

namespace oozeholm {

Screenshots::Screenshots(Size size)
    : surface_(checked(
          SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                         static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGB888),
          "make room for a screenshot")),
      target_(checked(SDL_CreateSoftwareRenderer(surface_.get()), "start drawing")),
      renderer_(*target_, find_assets()) {}

void Screenshots::paint(const DrawList& picture) {
  renderer_.render(picture);
  SDL_RenderFlush(target_.get());
}

void Screenshots::save(const std::string& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) throw_sdl_error("write " + file);
}

}  // namespace oozeholm
