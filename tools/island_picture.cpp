// Draws the whole of an island into one picture, as the game shows it at the start.
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/game.h"
#include "desktop/screenshot.h"
#include "generator/conquest.h"
#include "generator/layout.h"
#include "ground/path_block.h"
#include "islands/campaign.h"
#include "islands/island_file.h"

namespace oozeholm {
namespace {

constexpr int kCellsPerGuide = 5;
constexpr Font kGuideFont{Typeface::kTitle, 18, 2};

/// Cell numbers, and a shade over all that cannot be walked on.
void draw_guides(const Room& room, Canvas& canvas) {
  for (const PathBlock& block : room.all<PathBlock>()) canvas.fill(block.box(), {}, 0.2);
  for (const Cell cell : cells_under(room.view_box())) {
    canvas.fill(Box::centred(cell.centre(), {2, 2}), kWhite);
    // Each cell gets a dot, but only every fifth in both directions gets its numbers: 10,15 does
    // and 10,12 does not.
    if (cell.x % kCellsPerGuide != 0 || cell.y % kCellsPerGuide != 0) continue;
    canvas.text(kGuideFont, std::to_string(cell.x) + "," + std::to_string(cell.y), cell.centre());
  }
}

Surface picture_of(Game& game, bool guides) {
  const int width = static_cast<int>(game.room.size.width);
  const int height = static_cast<int>(game.room.size.height);
  Surface whole(
      checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
              "make room for the picture"));
  Screenshots camera;
  // The room is covered in steps of one camera picture, which takes a pixel of the picture for
  // each unit of the room. With pictures 1000 wide, a room of 2500 is taken at 0, 1000 and 2000.
  for (int y = 0; y < height; y += camera.picture().h) {
    for (int x = 0; x < width; x += camera.picture().w) {
      game.room.set_view({1.0 * x, 1.0 * y});
      // Finishing uses the canvas up, so each piece needs a new one, made after the view has
      // moved.
      Canvas canvas(game.room.view());
      game.room.draw(canvas);
      // Drawn after the room, so that the guides lie on top of it.
      if (guides) draw_guides(game.room, canvas);
      camera.paint(std::move(canvas).finish());
      // SDL reads only the position and ignores the size. It writes the clipped rectangle back, so
      // this is made anew for each piece. What reaches past the right or lower edge is cut off by
      // the blit.
      SDL_Rect place{x, y, 0, 0};
      SDL_BlitSurface(&camera.picture(), nullptr, whole.get(), &place);
    }
  }
  return whole;
}

}  // namespace
}  // namespace oozeholm

int main(int argc, char** argv) {
  using namespace oozeholm;
  std::string output;
  std::string file;
  int size = kSmallestIsland;
  std::uint32_t seed = 1;
  bool guides = false;
  CLI::App options("Draws a whole island from assets/islands/, or a Conquest island.",
                   "oozeholm-island");
  // Checked after the parse, so that a flag that is not known is named first.
  options.add_option("output", output, "The PNG file to write (required)");
  options.add_option("file", file, "The island's file")->check(CLI::ExistingFile);
  options.add_option("--size", size, "Without a file: the size of the Conquest island")
      ->check(CLI::Range(kSmallestIsland, kLargestIsland));
  options.add_option("--seed", seed, "Without a file: its seed");
  options.add_flag("--guides", guides, "Show cell numbers, and where armies can walk");
  CLI11_PARSE(options, argc, argv);
  if (options.count("output") == 0) {
    std::cerr << "output is required\n";
    return EXIT_FAILURE;
  }

  try {
    // The game calls this to fill its room. It holds references to the options, which outlive the
    // game.
    Game game({.data_dir = {}, .clock = [] { return 1U; }}, [&](Game& empty) {
      // A file takes precedence, and the size and seed are then not used.
      if (!file.empty()) return furnish_campaign_island(empty, read_island(read_file(file)));
      empty.globals.islandsize = size;
      // The size and the seed must both be set before the island is furnished, since the generator
      // gets nothing but the game to read them from.
      empty.random.reseed(seed);
      furnish_conquest_island(empty);
    });
    save_png(*picture_of(game, guides), output);
  } catch (const std::exception& error) {
    // Errors from reading the island, drawing it or saving it all end here, with a message and a
    // failing exit code.
    std::cerr << "oozeholm-island: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
