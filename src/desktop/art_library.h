// Turns the SVG files into pixels: one frame, in one clan's colours, at one size.
#pragma once

#include <filesystem>
#include <map>

#include "desktop/sdl.h"
#include "platform/sprite.h"

namespace oozeholm {

/// The SVG text as one frame and palette show it. An element with `data-frames="0 2-5"` or
/// `data-palette="red blue"` appears only in those, and green's shades become the palette's.
std::string prepare_svg(std::string svg, int frame, const Palette& palette);

class ArtLibrary {
 public:
  /// Files are known by their name alone, in whatever subfolder they lie.
  explicit ArtLibrary(const std::filesystem::path& folder);

  /// Throws when the file is missing, broken or not of the sprite's size.
  Surface rasterise(const Sprite& sprite, int frame, const Palette* palette, double scale) const;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> files_;
};

std::string read_file(const std::filesystem::path& path);
/// The width and height that the root element states.
Size svg_size(std::string_view svg);

}  // namespace oozeholm
