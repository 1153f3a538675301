// The pictures that lie on the ground and in the sea. Plants and rocks take a climate's palettes.
#pragma once

#include "platform/full_array.h"
#include "platform/sprite.h"

namespace oozeholm {

/// Frames 0 to 2 are tufts, 3 to 5 flowers, 6 and 7 pebbles, 8 mushrooms, and 9 to 11 lie on sand.
inline constexpr Sprite spr_groundcover{.name = "spr_groundcover", .size = {28, 20}, .frames = 12};
inline constexpr Sprite spr_shrub{
    .name = "spr_shrub", .size = {40, 44}, .origin = {20, 38}, .frames = 3};
inline constexpr Sprite spr_smalltree{.name = "spr_smalltree", .size = {16, 16}, .frames = 4};
inline constexpr Sprite spr_hill{.name = "spr_hill", .size = {31, 14}};
inline constexpr Sprite spr_minerail{.name = "spr_minerail", .size = {12, 5}};

/// The mountains, into which a mine may be dug, then the volcanoes.
inline constexpr int kMountains = 4;
inline constexpr int kVolcanoes = 3;
inline constexpr FullArray<Sprite, kMountains + kVolcanoes> kMountainSprites{{
    {.name = "spr_mountain1", .size = {74, 33}},
    {.name = "spr_mountain2", .size = {65, 31}},
    {.name = "spr_mountain3", .size = {68, 31}},
    {.name = "spr_mountain4", .size = {66, 32}},
    {.name = "spr_volcano1", .size = {74, 30}},
    {.name = "spr_volcano2", .size = {66, 27}},
    {.name = "spr_volcano3", .size = {65, 27}},
}};
/// Frames 0 to 2 are peaks for the middle of a ridge, 3 to 5 boulders for its foot.
inline constexpr Sprite spr_crag{
    .name = "spr_crag", .size = {104, 92}, .origin = {52, 74}, .frames = 6};
inline constexpr Sprite spr_searock{.name = "spr_searock", .size = {48, 36}, .frames = 2};

/// A crest, a bubble, a ring on the water and a fish.
inline constexpr Sprite spr_sealife{.name = "spr_sealife", .size = {40, 24}, .frames = 4};
inline constexpr Sprite spr_volcanosmoke{.name = "spr_volcanosmoke", .size = {24, 24}};
/// A sheep: looking up in frame 0, grazing in 1 and 2.
inline constexpr Sprite spr_figure{.name = "spr_figure", .size = {32, 26}, .frames = 3};

}  // namespace oozeholm
