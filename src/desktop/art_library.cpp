/*
 * Indexes the SVG files of a folder by stem, and turns one into pixels on request. The file is
 * read anew each time, its text is edited for the frame and palette, its stated size is checked
 * against the sprite, and SDL_image draws the result.
 */
#include "desktop/art_library.h"

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/clan.h"

namespace oozeholm {
namespace {

const Palette& kDrawnPalette = kClanPalettes[Clan::kGreen];

std::string hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// Matches only lower-case, six-digit codes, since that is how hex writes them. The search goes on
// behind the start of the new code, so replacing a shade with itself still ends.
void recolour(std::string& svg, Colour from, Colour to) {
  const std::string old_code = hex(from);
  const std::string new_code = hex(to);
  for (auto at = svg.find(old_code); at != std::string::npos; at = svg.find(old_code, at + 1)) {
    svg.replace(at, old_code.size(), new_code);
  }
}

/// Hides every element that has the attribute, unless one of the words in its value matches.
void hide_unless(std::string& svg, const std::string& attribute, auto matches) {
  const std::string opening = attribute + "=\"";
  for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
    const auto value = at + opening.size();
    const auto end = svg.find('"', value);
    std::istringstream words(svg.substr(value, end - value));
    bool shown = false;
    for (std::string word; words >> word;) shown = shown || matches(word);
    // The display attribute takes the place of the whole old one, quotes included, and so lands in
    // the same tag.
    if (!shown) svg.replace(at, end + 1 - at, "display=\"none\"");
  }
}

// "2-5" yields two numbers and holds frames 2 to 5; "3" yields one and holds frame 3 alone. A word
// without a leading number holds no frame.
bool range_holds(const std::string& range, int frame) {
  int first = 0;
  int last = 0;
  const int numbers = std::sscanf(range.c_str(), "%d-%d", &first, &last);
  return numbers > 0 && frame >= first && frame <= (numbers == 2 ? last : first);
}

double first_attribute(std::string_view svg, std::string_view opening) {
  const auto at = svg.find(opening);
  if (at == std::string_view::npos) return 0;
  // SDL_atof needs a terminated string, which a view need not be, so a short piece is copied;
  // parsing stops at the closing quote.
  return SDL_atof(std::string(svg.substr(at + opening.size(), 16)).c_str());
}

}  // namespace

std::string prepare_svg(std::string svg, int frame, const Palette& palette) {
  hide_unless(svg, "data-frames",
              [&](const std::string& word) { return range_holds(word, frame); });
  hide_unless(svg, "data-palette", [&](const std::string& word) { return word == palette.name; });
  for (const auto shade : {&Palette::light, &Palette::mid, &Palette::dark}) {
    recolour(svg, kDrawnPalette.*shade, palette.*shade);
  }
  return svg;
}

std::string read_file(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

Size svg_size(std::string_view svg) {
  return {first_attribute(svg, " width=\""), first_attribute(svg, " height=\"")};
}

ArtLibrary::ArtLibrary(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    // A stem that is already known is not replaced: emplace reports false, even if the two files
    // lie in different subfolders.
    if (!files_.emplace(entry.path().stem(), entry.path()).second) {
      throw std::runtime_error("two pictures are called " + entry.path().filename().string());
    }
  }
}

Surface ArtLibrary::rasterise(const Sprite& sprite, int frame, const Palette* palette,
                              double scale) const {
  const std::string name = std::string(sprite.art) + ".svg";
  const auto file = files_.find(sprite.art);
  if (file == files_.end()) throw std::runtime_error("the picture " + name + " is missing");

  // The sprite's first frame is added, so several sprites can share one file, each with its own
  // run of frames. Without a palette the shades are replaced by themselves.
  const std::string svg = prepare_svg(read_file(file->second), sprite.first_frame + frame,
                                      palette ? *palette : kDrawnPalette);
  // An unreadable file is caught here too: its text is empty, which gives a size of 0 by 0.
  if (svg_size(svg) != sprite.size) {
    throw std::runtime_error(name + " is not the size of " + std::string(sprite.name));
  }
  // The source reads straight from the string's memory, so the string must outlive it.
  const Owned<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  // The width is rounded up, 36 at a scale of 1.3 giving 47, and a height of 0 lets SDL_image keep
  // the proportions.
  const int width = static_cast<int>(std::ceil(sprite.size.width * scale));
  return Surface(checked(IMG_LoadSizedSVG_RW(source.get(), width, 0), "draw " + name));
}

}  // namespace oozeholm
