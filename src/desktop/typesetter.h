// Turns texts into pixels: white letters, with the font's dark rim around them.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <vector>

#include "desktop/sdl.h"
#include "platform/canvas.h"

namespace oozeholm {

class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path folder);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// Breaks the text at its line feeds and its wrap width.
  Surface rasterise(const TextDrawing& text, double scale);
  /// Closes the fonts, whose sizes are of no more use when the scale has changed.
  void forget_sizes() { fonts_.clear(); }

 private:
  TTF_Font* font(Typeface typeface, int size, int outline);

  std::filesystem::path folder_;
  std::map<std::tuple<Typeface, int, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace oozeholm
