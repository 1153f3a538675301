/*
 * Draws towers, ruins and tower archers by putting together simple part sprites. The sprites
 * defined near the end carry a paint function, which works out the whole picture from the frame
 * number, the place and the style it is given. No state is kept from one frame to the next, so a
 * collapse looks the same whenever it reaches a given frame. A frame is first turned into a time
 * from 0 to 1, and squares of that time make things fall faster and faster. Parts drawn later
 * cover those drawn before.
 */
#include "fortifications/sprites.h"

#include <algorithm>

#include "platform/canvas.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_watchtowershaft{
    .name = "spr_watchtowershaft", .size = {180, 190}, .origin = {76, 140}, .frames = 3};
constexpr Sprite spr_watchtowercrown{
    .name = "spr_watchtowercrown", .size = {144, 140}, .origin = {72, 62}};
constexpr Sprite spr_watchtowerrubble{
    .name = "spr_watchtowerrubble", .size = {210, 130}, .origin = {100, 64}};
constexpr Sprite spr_clanflag{
    .name = "spr_clanflag", .size = {64, 96}, .origin = {8, 92}, .frames = 6};
constexpr Sprite spr_flagstand{.name = "spr_flagstand", .size = {56, 44}, .origin = {24, 28}};
constexpr Sprite spr_debris{.name = "spr_debris", .size = {36, 36}, .frames = 3};
constexpr Sprite spr_gatewallrubble{
    .name = "spr_gatewallrubble", .size = {150, 470}, .origin = {76, 490}};
constexpr Sprite spr_gatewallbreach{
    .name = "spr_gatewallbreach", .size = {170, 400}, .origin = {90, 210}};
constexpr Sprite spr_gatewalldoor{
    .name = "spr_gatewalldoor", .size = {150, 120}, .origin = {146, 56}};

constexpr int kWorstWear = 2;

// From a tower's position.
constexpr Point kTowerFoot{-12, 14};
constexpr Point kTowerPlatform{-12, -152};
/// From the platform.
constexpr Point kTowerFlag{14, -32};
/// Pixels by which the platform comes down.
constexpr double kPlatformDrop = 120;

double progress(double frame, double last) { return std::clamp(frame / last, 0.0, 1.0); }

/// A number from 0 to 1 that looks random and is always the same for a piece and a trait.
double scatter(int piece, int trait) {
  return std::fmod(std::abs(std::sin(piece * 12.9898 + trait * 78.233)) * 437.585, 1.0);
}

/// Stones and planks that burst from an area one after another, as `time` runs from 0 to 1.
void draw_debris(Canvas& canvas, const Box& area, int pieces, double time) {
  constexpr double kFlightTime = 0.55;
  for (int piece = 0; piece < pieces; ++piece) {
    // A piece waits for up to 0.45 of the time and flies for 0.55, so the last one lands by time
    // 1. With a scatter of 0.5 it flies from 0.225 to 0.775.
    const double flown = (time - (1 - kFlightTime) * scatter(piece, 0)) / kFlightTime;
    if (flown <= 0 || flown >= 1) continue;
    // Runs from -1 to 1, so a piece from the right half flies to the right and one from the left
    // half to the left.
    const double side = scatter(piece, 1) * 2 - 1;
    const Point start{area.centre().x + side * area.width() / 2,
                      area.top + scatter(piece, 2) * area.height()};
    const double leap = 200 + 160 * scatter(piece, 3);
    // The height follows a parabola that ends 90 below the start. With a leap of 200 the piece is
    // highest, about 34 pixels up, at flown 0.34.
    const Point way{side * 150 * flown, ((leap + 90) * flown - leap) * flown};
    // The piece fades over the last eighth of its flight: at flown 0.95 the alpha is 0.4.
    canvas.sprite(spr_debris, piece, start + way,
                  {.angle = -side * 500 * flown, .alpha = std::min(1.0, 8 * (1 - flown))});
  }
}

/// Where the platform of a collapsing tower is: it shudders, then drops faster and faster.
Point platform_shift(double frame) {
  const double time = progress(frame, kRubbleFrame);
  // At frame 10 of 20 the time is 0.5, so the platform has dropped 120 * 0.25 = 30 pixels and
  // sways by at most 2.5.
  return {5 * (1 - time) * std::sin(frame * 4), kPlatformDrop * time * time};
}

void paint_tower(const Sprite&, Canvas& canvas, double frame, Point at, const Style& style) {
  // Wear is 0 here, as a paint function is not given the hp. Watchtower::draw calls draw_tower
  // itself to show the wear.
  draw_tower(canvas, at, style, frame, 0);
}

void paint_collapse(const Sprite&, Canvas& canvas, double frame, Point at, const Style& style) {
  const double time = progress(frame, kRubbleFrame);
  const Point shift = platform_shift(frame);
  const Point platform = at + kTowerPlatform + shift;
  // This is 14 + 152 = 166 pixels. The shaft is squeezed toward its foot by as much as the
  // platform drops, so its top stays under the platform. After a drop of 30 it has 136/166, about
  // 0.82, of its height.
  const double height = (kTowerFoot - kTowerPlatform).y;
  // The heap is full-grown at time 0.6, which is frame 12.
  const double heap = progress(time, 0.6);
  if (time < 1) {
    canvas.sprite(spr_watchtowershaft, kWorstWear, at + kTowerFoot + Point{shift.x / 2, 0},
                  {.yscale = 1 - shift.y / height, .palette = style.palette});
  }
  canvas.sprite(spr_clanflag, frame, platform + kTowerFlag,
                {.angle = -55 * time * time, .palette = style.palette});
  canvas.sprite(spr_watchtowercrown, 0, platform, {.angle = 9 * time, .palette = style.palette});
  canvas.sprite(spr_watchtowerrubble, 0, at + kTowerFoot,
                {.xscale = heap, .yscale = heap, .palette = style.palette});
  draw_debris(canvas, Box::centred(at + Point{kTowerFoot.x, -90}, {90, 110}), 26, time);
}

void paint_falling_archer(const Sprite&, Canvas& canvas, double frame, Point at,
                          const Style& style) {
  const Sprite& melting = slime_sprite(UnitKind::kArcher, SlimePose::kDeath, Facing::kLeft);
  // The same shift as in paint_collapse keeps the archer on the platform, provided that both are
  // at the same frame. The melting is spread over the whole collapse, so frame 10 shows the middle
  // of it.
  canvas.sprite(melting, progress(frame, kRubbleFrame) * (melting.frames - 1),
                at + platform_shift(frame) - Point{0, corpse_lift(UnitKind::kArcher)},
                {.xscale = -1, .palette = style.palette});
}

void paint_top_post(const Sprite&, Canvas& canvas, double frame, Point at, const Style& style) {
  canvas.sprite(spr_flagstand, 0, at);
  canvas.sprite(spr_clanflag, frame, at - Point{0, 14}, style);
}

void paint_gate_ruin(const Sprite& sprite, Canvas& canvas, double frame, Point at,
                     const Style& style) {
  const double time = progress(frame, sprite.frames - 1);
  // `at` is the ruin's place, 252 below the gate, but the sinking gate and the debris are placed
  // from the gate.
  const Point gate = at - kGateRuinPlace;
  // Reaches 1 at time 0.3, which is frame 10.5 of 35. Halfway there the gate has sunk 7.5 pixels
  // and has alpha 0.75, while the rubble has alpha 0.5.
  const double sunk = progress(time, 0.3);
  canvas.sprite(spr_gatewallrubble, 0, at, {.alpha = sunk});
  canvas.sprite(spr_battlegatewall, kWorstWear,
                gate + Point{4 * std::sin(frame * 2.5), 30 * sunk * sunk},
                {.alpha = 1 - sunk * sunk, .palette = style.palette});
  draw_debris(canvas, Box::centred(gate + Point{-10, -20}, {70, 380}), 48, time);
}

void paint_door_ruin(const Sprite&, Canvas& canvas, double frame, Point at, const Style&) {
  const double fallen = progress(frame, kDoorFallFrames);
  canvas.sprite(spr_gatewallbreach, 0, at - kDoorRuinPlace);
  // The door starts at 0.15 of its width. At frame 5 of 10 it has 0.15 + 0.85 * 0.25 = 0.3625, and
  // at frame 10 its full width.
  canvas.sprite(spr_gatewalldoor, 0, at, {.xscale = 0.15 + 0.85 * fallen * fallen});
}

/// The `variant` of a tower archer's sprite is its facing, plus four while it shoots.
constexpr int kShooting = kFacings.size();

// Variant 6 is 4 + 2, so it gives the attack pose and the facing with value 2, left.
const Sprite& archer_on_ground(int variant) {
  return slime_sprite(UnitKind::kArcher,
                      variant < kShooting ? SlimePose::kStand : SlimePose::kAttack,
                      static_cast<Facing>(variant % kShooting));
}

void paint_tower_archer(const Sprite& sprite, Canvas& canvas, double frame, Point at,
                        const Style& style) {
  canvas.sprite(archer_on_ground(sprite.variant), frame, at - Point{0, kTowerHeight}, style);
}

}  // namespace

// The flag is the one part that moves, so its frame count serves for the whole sprite.
const Sprite spr_battlewatchtower{.name = "spr_{}watchtower",
                                  .size = {144, 260},
                                  .origin = {84, 210},
                                  .frames = spr_clanflag.frames,
                                  .paint = paint_tower};
const Sprite spr_watchtowerdeathD{.name = "spr_watchtowerdeathD",
                                  .size = {210, 290},
                                  .origin = {112, 210},
                                  .frames = kRubbleFrame + 1,
                                  .paint = paint_collapse};
const Sprite spr_watchtowerarcherdeath{.name = "spr_{}watchtowerarcherdeath",
                                       .size = {64, 180},
                                       .origin = {32, 40},
                                       .frames = kRubbleFrame + 1,
                                       .paint = paint_falling_archer};
const Sprite spr_gatewalltoppost{.name = "spr_gatewalldeathtoppost",
                                 .size = {80, 122},
                                 .origin = {24, 106},
                                 .frames = spr_clanflag.frames,
                                 .paint = paint_top_post};
const Sprite spr_gatewalldeath{.name = "spr_gatewalldeath",
                               .size = spr_gatewallrubble.size,
                               .origin = spr_gatewallrubble.origin,
                               .frames = 36,
                               .paint = paint_gate_ruin};
const Sprite spr_gatewalldoordeath{.name = "spr_gatewalldoordeath",
                                   .size = {266, 400},  // the door and the breach
                                   .origin = {146, 210},
                                   .frames = kDoorFallFrames + 1,
                                   .paint = paint_door_ruin};

void draw_tower(Canvas& canvas, Point at, const Style& style, double flag_frame, int wear) {
  canvas.sprite(spr_watchtowershaft, wear, at + kTowerFoot, style);
  canvas.sprite(spr_watchtowercrown, 0, at + kTowerPlatform, style);
  canvas.sprite(spr_clanflag, flag_frame, at + kTowerPlatform + kTowerFlag, style);
}

const Sprite& tower_archer_sprite(SlimePose pose, Facing facing) {
  const auto archer = [](std::string_view name, int variant) {
    return Sprite{.name = name,
                  .size = {64, 64},
                  .origin = {32, 32 + kTowerHeight},
                  .frames = archer_on_ground(variant).frames,
                  .paint = paint_tower_archer,
                  .variant = variant};
  };
  // Built once and kept, since archers store pointers to these sprites. The numbers must follow
  // the values of Facing, which archer_on_ground gets back from the variant.
  static const PerFacing<Sprite> kStanding{
      {archer("spr_{}watchtowerarcherslimeSR", 0), archer("spr_{}watchtowerarcherslimeSU", 1),
       archer("spr_{}watchtowerarcherslimeSL", 2), archer("spr_{}watchtowerarcherslimeSD", 3)}};
  static const PerFacing<Sprite> kAiming{{archer("spr_{}watchtowerarcherslimeAR", kShooting + 0),
                                          archer("spr_{}watchtowerarcherslimeAU", kShooting + 1),
                                          archer("spr_{}watchtowerarcherslimeAL", kShooting + 2),
                                          archer("spr_{}watchtowerarcherslimeAD", kShooting + 3)}};
  return (pose == SlimePose::kAttack ? kAiming : kStanding)[facing];
}

}  // namespace oozeholm
