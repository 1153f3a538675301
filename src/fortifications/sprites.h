// The pictures of towers, walls and their ruins, and the order in which they are drawn.
#pragma once

#include "core/art/slimes.h"

namespace oozeholm {

// A unit that passes the wall is hidden by it, so the wall lies in front of every unit.
inline constexpr double kDoorRuinDepth = 100;
inline constexpr double kGateDepth = -3000;
inline constexpr double kOnTopDepth = -3001;
inline constexpr double kLowerWallDepth = -3002;
inline constexpr double kDustDepth = -3010;

/// Pixels between a tower archer's position and its picture.
inline constexpr double kTowerHeight = 160;
inline constexpr double kFlagSpeed = 0.3;

inline constexpr double kCollapseSpeed = 0.5;
/// The last frame of a collapse.
inline constexpr int kRubbleFrame = 20;
inline constexpr int kDoorFallFrames = 10;

/// From the gate.
inline constexpr Point kGateRuinPlace{0, 252};
inline constexpr Point kDoorRuinPlace{-40, 0};

/// 0 for a sound structure, 1 for a cracked one and 2 for one that is about to fall.
constexpr int wear_of(double hp, double full_hp) {
  return (hp <= full_hp * 2 / 3) + (hp <= full_hp / 3);
}

/// Its frames are the degrees of wear.
inline constexpr Sprite spr_battlegatewall{
    .name = "spr_battlegatewall", .size = {130, 490}, .origin = {60, 250}, .frames = 3};
inline constexpr Sprite spr_wallU{.name = "spr_wallU", .size = {150, 540}, .origin = {70, 0}};
inline constexpr Sprite spr_wallD{.name = "spr_wallD", .size = {150, 630}, .origin = {75, 630}};

// These are posed from parts.
extern const Sprite spr_battlewatchtower;
extern const Sprite spr_watchtowerdeathD;
extern const Sprite spr_watchtowerarcherdeath;
extern const Sprite spr_gatewalltoppost;
extern const Sprite spr_gatewalldeath;
extern const Sprite spr_gatewalldoordeath;

void draw_tower(Canvas& canvas, Point at, const Style& style, double flag_frame, int wear);

/// An archer that stands or shoots, drawn `kTowerHeight` above its origin.
const Sprite& tower_archer_sprite(SlimePose pose, Facing facing);

}  // namespace oozeholm
