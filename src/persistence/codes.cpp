/*
 * Turns sprites into the numbers that a save holds and back, by searching one table in either
 * direction. Sprites are matched by address, so a copy of one with the same name has no code.
 */
#include "persistence/codes.h"

#include <algorithm>

#include "map/extras/sprites.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

struct SpriteCode {
  int code;
  const Sprite* sprite;
};

constexpr SpriteCode kSpriteCodes[]{
    {1, &spr_farm},
    {2, &spr_farmbeingbuilt},
    {3, &spr_wood_camp},
    {4, &spr_wood_campbeingbuilt},
    {5, &spr_market},
    {6, &spr_marketbeingbuilt},
    {7, &spr_barracks},
    {8, &spr_barracksbeingbuilt},
    {9, &spr_archery},
    {10, &spr_archerybeingbuilt},
    {11, &spr_shrine},
    {12, &spr_shrinebeingbuilt},
    {13, &spr_map_miningentrance},
    {14, &spr_map_miningentranceempty},
    {15, &spr_sharingarrow},
    {16, &spr_redslimearmyballoon},
    {17, &spr_map_specialbuilding},
    {18, &spr_crystalsmall},
};

}  // namespace

int code_of(const Sprite* sprite) {
  const auto found = std::ranges::find(kSpriteCodes, sprite, &SpriteCode::sprite);
  return found == std::end(kSpriteCodes) ? 0 : found->code;
}

// No row uses 0, so the 0 that `code_of` gives for a null or unlisted sprite comes back as null.
const Sprite* sprite_coded(int code) {
  const auto found = std::ranges::find(kSpriteCodes, code, &SpriteCode::code);
  return found == std::end(kSpriteCodes) ? nullptr : found->sprite;
}

}  // namespace oozeholm
