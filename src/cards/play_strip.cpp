/*
 * Decides which taps fall on the player's side of the field, and lays the glowing tiles that mark
 * it. The tap test and the tiles take their edge from rim_of_strip, so they agree on where the
 * side ends. The tiles are laid once, and from then on are only shown or hidden.
 */
#include "cards/play_strip.h"

#include "battlefield/battle_state.h"
#include "core/game.h"

namespace oozeholm {
namespace {

// Also the handle by which show_play_strip finds the tiles, so other tiles at this depth would be
// switched along with them.
constexpr int kHighlightDepth = 999998;
constexpr Sprite spr_cardtarget{.name = "spr_cardtarget", .size = {128, 128}, .frames = 3};
enum Frame { kInside, kLeftRim, kRightRim };

// The strip's rim, from the room's right edge.
constexpr double kHomeStripEnd = 1856;
constexpr double kAwayStripStart = 1024;

// In a room 2048 wide the rim is at 192 when the player is at home, and at 1024 when away.
double rim_of_strip(const Game& game) {
  return game.room.size.width - (at_home(game, Clan::kGreen) ? kHomeStripEnd : kAwayStripStart);
}

}  // namespace

bool in_play_strip(const Game& game, Point point) {
  return at_home(game, Clan::kGreen) ? point.x < rim_of_strip(game) : point.x > rim_of_strip(game);
}

void lay_play_strip(Game& game) {
  Room& room = game.room;
  const bool home = at_home(game, Clan::kGreen);
  const auto [width, height] = spr_cardtarget.size;
  // At home the strip lies left of its rim, so the first column starts one tile width back and
  // ends on the rim.
  const double rim_column = rim_of_strip(game) - (home ? width : 0);
  // Columns run from the rim outward. With the rim at 192 they start at 64 and -64, the second
  // half outside the room, so no gap is left at the edge.
  for (double x = rim_column; x > -width && x < room.size.width; x += home ? -width : width) {
    const Frame frame = x != rim_column ? kInside : home ? kRightRim : kLeftRim;
    for (double y = 0; y < room.size.height; y += height) {
      room.tiles.add(kHighlightDepth, {&spr_cardtarget, frame, {x, y}});
    }
  }
  show_play_strip(game, false);
}

void show_play_strip(Game& game, bool shown) {
  game.room.tiles.set_visible(kHighlightDepth, shown);
}

}  // namespace oozeholm
