/*
 * Turns a sprite, a building kind or a unit kind into an icon, and fits an icon into a box without
 * distorting it. The icon_of overloads choose the sprite, the frame and the extent that counts as
 * the picture; draw then scales that extent and centres it.
 */
#include "map/menus/icons.h"

#include <algorithm>

#include "core/art/slimes.h"
#include "platform/canvas.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

// A slime's sprite has room for its swings, far beyond the slime that stands in it.
constexpr Box kSmallSlime{-27, -38, 33, 17};
constexpr Box kHeavySlime{-32, -42, 42, 17};
constexpr Box kBigSlime{-42, -54, 42, 23};
constexpr Box kKingSlime{-52, -74, 58, 32};
constexpr PerUnitKind<Box> kSlimeExtents{{kSmallSlime, kSmallSlime, kHeavySlime, kSmallSlime,
                                          kSmallSlime, kSmallSlime, kBigSlime, kKingSlime}};

}  // namespace

// The smaller ratio wins: a small slime's extent of 60 by 55 in an area of 46 by 46 is scaled by
// 46/60. Sprites are placed by their origin, so the extent's scaled centre is subtracted. Any
// scale already in the style is overwritten.
void Icon::draw(Canvas& canvas, const Box& area, Style style) const {
  const double scale = std::min(area.width() / extent.width(), area.height() / extent.height());
  style.xscale = style.yscale = scale;
  canvas.sprite(*sprite, frame, area.centre() - extent.centre() * scale, style);
}

Icon icon_of(const Sprite& sprite, int frame) { return {&sprite, frame, sprite.box()}; }

Icon icon_of(BuildingKind kind) {
  constexpr PerBuildingKind<const Sprite*> kSprites{{&spr_farm, &spr_wood_camp,
                                                     &spr_purchasemarketbuttonaddon, &spr_shrine,
                                                     &spr_barracks, &spr_archery}};
  return icon_of(*kSprites[kind], kind == BuildingKind::kFarm ? kFarmRipe : 0);
}

Icon icon_of(UnitKind kind) {
  return {&slime_sprite(kind, SlimePose::kStand, Facing::kRight), 0, kSlimeExtents[kind]};
}

std::string out_of(int part, int whole) {
  return std::to_string(part) + "/" + std::to_string(whole);
}

}  // namespace oozeholm
