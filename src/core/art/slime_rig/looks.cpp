/*
 * Describes the slimes as data: the pictures they are put together from, four builds of body, and
 * a table that dresses a build for each kind of unit. Parts carry their own origins, so a look
 * needs to give only points and angles. look_of is the way into the table, and the sprites after
 * it are shared by all kinds.
 */
#include "core/art/slime_rig/looks.h"

namespace oozeholm::slime_rig {
namespace {

/// A file of assets/art/slimes/, by the edges of its `viewBox`.
constexpr Sprite part(std::string_view name, Box edges, int frames = 1) {
  // Moves the origin to the drawing's own zero point. The small body's edges of -22, -35, 22 and 3
  // give a size of 44 by 38 and an origin at 22, 35, so 3 pixels lie below that point.
  return {.name = name,
          .size = {edges.width(), edges.height()},
          .origin = {-edges.left, -edges.top},
          .frames = frames};
}

constexpr Sprite kBody = part("slime_body", {-22, -35, 22, 3});
constexpr Sprite kBareBody = part("slime_bare_body", {-22, -41, 22, 3});
constexpr Sprite kBigBody = part("slime_big_body", {-38, -62, 38, 4});
constexpr Sprite kKingBody = part("slime_king_body", {-46, -76, 46, 4});
// The three face sheets need the same five frames in the same order, because a mood picks its
// frame whatever the build.
constexpr Sprite kFace = part("slime_face", {-13, -8, 13, 12}, 5);
constexpr Sprite kBigFace = part("slime_big_face", {-20, -13, 20, 27}, 5);
constexpr Sprite kKingFace = part("slime_king_face", {-25, -17, 25, 28}, 5);
constexpr Sprite kCap = part("slime_cap", {-20, -10, 22, 15}, 3);
constexpr Sprite kHelm = part("slime_helm", {-27, -14, 21, 24}, 3);
constexpr Sprite kStrawHat = part("slime_straw_hat", {-25, -13, 25, 14});
constexpr Sprite kFeatheredHat = part("slime_feathered_hat", {-29, -11, 26, 15}, 3);
constexpr Sprite kHeadband = part("slime_headband", {-30, -8, 19, 25}, 3);
constexpr Sprite kHorns = part("slime_horns", {-35, -12, 35, 20});
constexpr Sprite kCrown = part("slime_crown", {-29, -31, 29, 14});
constexpr Sprite kShield = part("slime_shield", {-28, -23, 28, 5}, 3);
constexpr Sprite kQuiver = part("slime_quiver", {-33, -39, 20, 0}, 3);
constexpr Sprite kCape = part("slime_cape", {-64, -66, 56, 8}, 3);
constexpr Sprite kSword = part("slime_sword", {-8, -8, 29, 8});
constexpr Sprite kAxe = part("slime_axe", {-9, -9, 30, 15});
// Four frames, one for each grip, as for the bow, sling and sceptre. The sword and axe have a
// single picture for all grips.
constexpr Sprite kSpear = part("slime_spear", {-19, -6, 36, 11}, 4);
constexpr Sprite kBow = part("slime_bow", {-21, -19, 22, 19}, 4);
constexpr Sprite kSling = part("slime_sling", {-6, -15, 26, 8}, 4);
constexpr Sprite kSceptre = part("slime_sceptre", {-15, -19, 48, 19}, 4);

// Body, face, bulk, feet, height, eyes, reach.
constexpr Build kBare{&kBareBody, &kFace, 1, 14, 31, {5, -14}, 64};
constexpr Build kSmall{&kBody, &kFace, 1, 14, 33, {5, -13}, 64};
// A bulk of 1.8 widens the shared shadow from 46 pixels to about 83.
constexpr Build kBig{&kBigBody, &kBigFace, 1.8, 20, 60, {10, -34}, 64};
// The wider reach leaves room for the sceptre: held level from a hand 46 pixels out, its box ends
// 48 further on, at 94. A small slime's spear ends at 22 + 36 = 58, within 64.
constexpr Build kRoyal{&kKingBody, &kKingFace, 2.2, 30, 74, {9, -39}, 100};

// Entries go by position, so they must follow the order of UnitKind. Pointers left out stay null:
// the first kind has neither hat nor gear, and the big one has a hat but no weapon. Angles above
// zero raise the weapon, so 82 holds the spear almost upright and -65 lets the sling hang.
constexpr PerUnitKind<Look> kLooks{{
    {.build = kBare},
    {.build = kSmall, .hat = &kCap, .weapon = &kSword, .hand = {21, -9}, .weapon_angle = 68},
    {.build = kSmall,
     .hat = &kHelm,
     .shield = &kShield,
     .weapon = &kAxe,
     .hand = {21, -8},
     .weapon_angle = 76},
    {.build = kSmall, .hat = &kStrawHat, .weapon = &kSpear, .hand = {22, -15}, .weapon_angle = 82},
    {.build = kSmall,
     .hat = &kFeatheredHat,
     .on_back = &kQuiver,
     .weapon = &kBow,
     .hand = {26, -13},
     .weapon_angle = -8,
     .carried = 17},
    {.build = kSmall, .hat = &kHeadband, .weapon = &kSling, .hand = {22, -16}, .weapon_angle = -65},
    {.build = kBig, .hat = &kHorns, .stomps = true},
    {.build = kRoyal,
     .hat = &kCrown,
     .on_back = &kCape,
     .weapon = &kSceptre,
     .hand = {46, -20},
     .weapon_angle = 78,
     .stomps = true},
}};

}  // namespace

// Outside the unnamed namespace, since the header declares these four extern for the code that
// draws the slimes.
constexpr Sprite kShadow = part("slime_shadow", {-23, -7, 23, 7});
constexpr Sprite kPuddle = part("slime_puddle", {-25, -10, 25, 10});
constexpr Sprite kSwish = part("slime_swish", {-16, -22, 8, 22});
constexpr Sprite kShockwave = part("slime_shockwave", {-30, -10, 30, 10});

// The reference points into a constant table that lasts as long as the program, so callers may
// keep it.
const Look& look_of(UnitKind kind) { return kLooks[kind]; }

}  // namespace oozeholm::slime_rig
