#include "map/menus/icons.h"

#include <algorithm>

#include "core/art/slimes.h"
#include "platform/canvas.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

// A slime's sprite has room for its swings, far beyond the slime that stands in it.
constexpr Box kSmallSlime{-28, -36, 28, 17};
constexpr Box kBigSlime{-38, -44, 38, 23};
constexpr Box kKingSlime{-50, -72, 50, 32};

}  // namespace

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
  const Box& extent = kind == UnitKind::kKing  ? kKingSlime
                      : kind == UnitKind::kBig ? kBigSlime
                                               : kSmallSlime;
  return {&slime_sprite(kind, SlimePose::kStand, Facing::kRight), 0, extent};
}

std::string out_of(int part, int whole) {
  return std::to_string(part) + "/" + std::to_string(whole);
}

}  // namespace oozeholm
