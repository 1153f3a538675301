// The names and small pictures by which menus show buildings and units.
#pragma once

#include "core/unit_kind.h"
#include "platform/sprite.h"
#include "towns/balance.h"

namespace oozeholm {

/// For the labels beside figures.
inline constexpr Font kLabelFont{Typeface::kSentence, 13};
inline constexpr Colour kLabelColour = rgb(0xe3d6f2);

struct Icon {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Box extent{};  ///< Of what is drawn, around the sprite's origin.

  /// As large as fits in the area, in its middle.
  void draw(Canvas& canvas, const Box& area, Style style = {}) const;
};

Icon icon_of(const Sprite& sprite, int frame = 0);
Icon icon_of(BuildingKind kind);
Icon icon_of(UnitKind kind);

inline constexpr PerBuildingKind<const char*> kBuildingTitles{
    {"Farm", "Wood camp", "Market", "Shrine", "Barracks", "Archery"}};
inline constexpr PerUnitKind<const char*> kUnitTitles{
    {"Slime", "Medium", "Heavy", "Spear", "Archer", "Slinger", "Big slime", "King"}};

/// "2/3".
std::string out_of(int part, int whole);

}  // namespace oozeholm
