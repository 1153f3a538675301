// The pictures of the level extras. Whatever stands on the ground has its origin at its foot.
#pragma once

#include "platform/sprite.h"

namespace oozeholm {

/// White, to be tinted.
inline constexpr Sprite spr_glow{.name = "spr_glow", .art = "spr_extraglow", .size = {96, 96}};

// The wind machine.

/// Its tank fills from frame 0 to the last.
inline constexpr Sprite spr_map_specialbuilding{
    .name = "spr_map_specialbuilding", .size = {104, 136}, .origin = {52, 116}, .frames = 11};
inline constexpr Sprite spr_windrotor{.name = "spr_windrotor", .size = {108, 108}};
inline constexpr Point kRotorHub{0, -92};
/// The charge shows through `kGaugeWindow`.
inline constexpr Sprite spr_windgauge{.name = "spr_windgauge", .size = {104, 28}};
inline constexpr Box kGaugeWindow{-27, -8, 46, 8};
/// Two curls of air and a leaf, blowing to the right.
inline constexpr Sprite spr_windgust{.name = "spr_windgust", .size = {96, 40}, .frames = 3};

// Balloons.

/// A loop of the burner's flicker. The origin is under the basket.
inline constexpr Sprite spr_redslimearmyballoon{
    .name = "spr_redslimearmyballoon", .size = {92, 132}, .origin = {46, 126}, .frames = 4};
/// Goes behind the balloon, at the same point.
inline constexpr Sprite spr_ballooncrew{
    .name = "spr_ballooncrew", .size = {52, 52}, .origin = {26, 52}, .frames = 4};
inline constexpr Sprite spr_airshadow{.name = "spr_airshadow", .size = {64, 24}};
inline constexpr Sprite spr_landingtarget{.name = "spr_landingtarget", .size = {84, 56}};
/// A badge with a balloon, and the arrow behind it, which points to the right.
inline constexpr Sprite spr_landingwarning{
    .name = "spr_landingwarning", .size = {80, 80}, .frames = 2};
enum LandingWarningPart { kWarningBadge, kWarningArrow };

// Crystals, in the palette of their holder.

/// A loop in which a gleam crosses it. The origin is its lower tip.
inline constexpr Sprite spr_crystalsmall{
    .name = "spr_crystalsmall", .size = {48, 68}, .origin = {24, 64}, .frames = 12};
inline constexpr Sprite spr_crystalpedestal{
    .name = "spr_crystalpedestal", .size = {92, 64}, .origin = {46, 36}};
inline constexpr Sprite spr_crystalshard{.name = "spr_crystalshard", .size = {12, 18}};
/// Flies to the right.
inline constexpr Sprite spr_crystalattack{
    .name = "spr_crystalattack", .size = {64, 28}, .origin = {48, 14}, .frames = 3};
inline constexpr Sprite spr_crystalattackexplosion{
    .name = "spr_crystalattackexplosion", .size = {80, 80}, .frames = 8};
/// Of a crystal that serves nobody.
inline constexpr Palette kFreeCrystal{"free", "", rgb(0xf3d4ff), rgb(0xc07cff), rgb(0x7a3fd6)};

// The portal.

/// A ring of stones, dark and then with its runes alight.
inline constexpr Sprite spr_endgameportal{
    .name = "spr_endgameportal", .size = {112, 112}, .frames = 2};
inline constexpr Sprite spr_portalswirl{.name = "spr_portalswirl", .size = {84, 84}};

// The hole monster. Each act begins and ends with only its eyes showing.

constexpr Sprite hole_monster(std::string_view name, int first_frame, int frames) {
  return {.name = name,
          .art = "spr_map_holemonster",
          .size = {64, 68},
          .origin = {32, 52},
          .frames = frames,
          .first_frame = first_frame};
}
inline constexpr Sprite spr_map_holemonster = hole_monster("spr_map_holemonster", 0, 14);
inline constexpr Sprite spr_map_holemonsterspit = hole_monster("spr_map_holemonsterspit", 14, 10);
/// A lump of mud, and its splash.
inline constexpr Sprite spr_map_holemonsterattack{
    .name = "spr_map_holemonsterattack", .size = {28, 20}, .frames = 2};

}  // namespace oozeholm
