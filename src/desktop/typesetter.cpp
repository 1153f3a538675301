/*
 * Breaks a text into lines, measures them and draws them onto one transparent page just large
 * enough, the rim beneath the letters. Fonts are opened on first use for each typeface, pixel size
 * and rim, and kept until the sizes are forgotten. Measuring always uses the font without a rim,
 * whose width is added separately.
 */
#include "desktop/typesetter.h"

#include <algorithm>
#include <sstream>

#include "core/art/fonts.h"

namespace oozeholm {
namespace {

int width_of(TTF_Font* font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return width;
}

// A wrap width of 0 keeps each line as written. Otherwise words are joined by single spaces while
// they fit. A word wider than the limit gets a line to itself and is not split, and an empty
// paragraph stays as a blank line.
std::vector<std::string> break_lines(TTF_Font* font, const std::string& text, int wrap_width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (wrap_width == 0) {
      lines.push_back(paragraph);
      continue;
    }
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
      const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
      if (lines.back().empty() || width_of(font, longer) <= wrap_width) {
        lines.back() = longer;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

void stamp(SDL_Surface& page, TTF_Font* font, const std::string& line, Colour colour, int x,
           int y) {
  const Surface letters(
      TTF_RenderUTF8_Blended(font, line.c_str(), {colour.red, colour.green, colour.blue, 255}));
  SDL_Rect place{x, y, 0, 0};
  // A line that yields no surface is skipped, and the rest of the text still appears.
  if (letters) SDL_BlitSurface(letters.get(), nullptr, &page, &place);
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

Typesetter::Typesetter(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (TTF_Init() != 0) throw_sdl_error("start the font engine");
}

Typesetter::~Typesetter() {
  // The fonts must be closed before TTF_Quit; left to the member's own destructor, they would be
  // closed after it.
  forget_sizes();
  TTF_Quit();
}

Surface Typesetter::rasterise(const TextDrawing& text, double scale) {
  // The font is opened at its final pixel size, at least 1 however small the scale.
  const int size = std::max(1, rounded(text.font.size * scale));
  const int rim = rounded(text.font.outline * scale);
  TTF_Font* letters = font(text.font.typeface, size, 0);
  const auto lines = break_lines(letters, text.text, rounded(text.style.wrap_width * scale));

  int width = 1;
  for (const std::string& line : lines) width = std::max(width, width_of(letters, line));
  const int line_height = TTF_FontHeight(letters);
  Surface page(
      checked(SDL_CreateRGBSurfaceWithFormat(0, width + 2 * rim,
                                             line_height * static_cast<int>(lines.size()) + 2 * rim,
                                             32, SDL_PIXELFORMAT_ARGB8888),
              "make room for a text"));
  // The clear ground has the colour of the edges that will be blended onto it.
  const Colour edge = rim > 0 ? kInk : text.style.colour;
  SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, edge.red, edge.green, edge.blue, 0));

  int y = 0;
  for (const std::string& line : lines) {
    // Alignment values 0, 1 and 2 put none, half or all of the spare width before the line: a line
    // of 60 on a width of 100 starts at 0, 20 or 40.
    const int x = (width - width_of(letters, line)) * static_cast<int>(text.style.horizontal) / 2;
    // Outlined letters reach out by the rim on every side, so the plain ones go one rim further
    // right and down to sit in their middle.
    if (rim > 0) stamp(*page, font(text.font.typeface, size, rim), line, kInk, x, y);
    stamp(*page, letters, line, text.style.colour, x + rim, y + rim);
    y += line_height;
  }
  return page;
}

TTF_Font* Typesetter::font(Typeface typeface, int size, int outline) {
  // The outline is a setting of the opened font, so each rim has a font of its own and none needs
  // switching between stamps.
  auto& opened = fonts_[{typeface, size, outline}];
  if (!opened) {
    const std::filesystem::path file =
        folder_ / (typeface == Typeface::kTitle ? "Dosis-ExtraBold.otf" : "Quicksand-Bold.ttf");
    opened.reset(checked(TTF_OpenFont(file.c_str(), size), "open " + file.string()));
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(opened.get(), outline);
  }
  return opened.get();
}

}  // namespace oozeholm
