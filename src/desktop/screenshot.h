// Paints draw lists into PNG files, without a window.
#pragma once

#include "desktop/renderer.h"
#include "platform/screen.h"

namespace oozeholm {

/// Throws, naming the file and the reason, when it cannot be written whole.
void save_png(SDL_Surface& picture, const std::string& file);

class Screenshots {
 public:
  /// Throws when the assets cannot be found.
  explicit Screenshots(Size size = kViewSize);

  /// Throws when a picture is missing or broken.
  void paint(const DrawList& picture);
  /// Writes what was painted last. Throws when it cannot.
  void save(const std::string& file) const;
  SDL_Surface& picture() { return *surface_; }

 private:
  Surface surface_;
  SdlRenderer target_;
  Renderer renderer_;
};

}  // namespace oozeholm
