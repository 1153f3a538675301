/*
 * Draws slime sprites into a canvas frame by frame and examines the parts that come out. One
 * helper collects a frame's parts and another measures how far a part reaches sideways. The tests
 * pin the frames of blows and throws, limit the number and reach of the parts, and match a
 * corpse's first frame to the standing unit.
 */
#include "core/art/slimes.h"

#include <gtest/gtest.h>

#include <set>

#include "core/art/slime_rig/puppet.h"
#include "desktop/art_library.h"
#include "desktop/assets.h"
#include "platform/canvas.h"

namespace oozeholm {
namespace {

constexpr Point kPlace{600, 350};

// A drawing of another kind than SpriteDrawing makes std::get throw, so a slime must consist of
// sprites alone.
std::vector<SpriteDrawing> parts_of(const Sprite& sprite, double frame, const Style& style = {}) {
  Canvas canvas({});
  canvas.sprite(sprite, frame, kPlace, style);
  std::vector<SpriteDrawing> parts;
  for (const auto& each : std::move(canvas).finish()) {
    parts.push_back(std::get<SpriteDrawing>(each));
  }
  return parts;
}

// Rebuilds the part's joint relative to kPlace and carries all four corners of its box through it,
// since a turned part may reach furthest with any of them.
double sideways_reach(const SpriteDrawing& part) {
  const slime_rig::Joint joint{part.at - kPlace, part.style.xscale, part.style.yscale,
                               part.style.angle};
  const Box box = part.sprite->box();
  double reach = 0;
  for (const double x : {box.left, box.right}) {
    for (const double y : {box.top, box.bottom}) {
      reach = std::max(reach, std::abs(joint.carry({{x, y}}).at.x));
    }
  }
  return reach;
}

TEST(Slimes, StrikeAndLetGoOnTheFramesThatTheRulesUse) {
  using enum UnitKind;
  using slime_rig::Grip;
  const std::pair<UnitKind, int> blows[] = {{kSlime, 18}, {kMedium, 16}, {kHeavy, 14},
                                            {kSpear, 14}, {kBig, 17},    {kKing, 19}};
  for (const auto& [kind, frame] : blows) {
    EXPECT_EQ(slime_rig::move_of(kind, SlimePose::kAttack).at(frame).impact, 1) << kUnitStems[kind];
  }
  const std::pair<UnitKind, int> shots[] = {
      {kSpear, 47}, {kArcher, 37}, {kSlinger, 53}, {kKing, 16}};
  for (const auto& [kind, frame] : shots) {
    const slime_rig::Move move = slime_rig::move_of(kind, SlimePose::kThrow);
    // A spear slime still holds something on frame 46 and nothing on 47, which pins the release to
    // one frame.
    EXPECT_NE(move.at(frame - 1).grip, Grip::kEmpty) << kUnitStems[kind];
    EXPECT_EQ(move.at(frame).grip, Grip::kEmpty) << kUnitStems[kind];
  }
}

TEST(Slimes, EveryFrameIsAFewPartsThatExistAndStayWithinReach) {
  const ArtLibrary art(find_assets() / "art");
  std::set<const Sprite*> seen;
  for (const UnitKind kind : kUnitKinds) {
    for (const SlimePose pose : kSlimePoses) {
      for (const Facing facing : kFacings) {
        const Sprite& sprite = slime_sprite(kind, pose, facing);
        double reach = 0;
        for (int frame = 0; frame < sprite.frames; ++frame) {
          const auto parts = parts_of(sprite, frame);
          // Just the last frame of a death is held to 2 parts; the others may have 7.
          const bool puddle = pose == SlimePose::kDeath && frame == sprite.frames - 1;
          EXPECT_LE(parts.size(), puddle ? 2U : 7U) << sprite.name << " " << frame;
          for (const SpriteDrawing& part : parts) {
            reach = std::max(reach, sideways_reach(part));
            // The insert succeeds once for each sprite, so a part that many frames share is
            // rasterised a single time.
            if (seen.insert(part.sprite).second) art.rasterise(*part.sprite, 0, nullptr, 0.25);
          }
        }
        EXPECT_LE(reach, kind == UnitKind::kKing ? 100 : 64) << sprite.name;
      }
    }
  }
}

TEST(Slimes, ACorpseStartsWhereItsUnitStoodAndAMirroredSlimeFacesTheOtherWay) {
  for (const UnitKind kind : kUnitKinds) {
    const auto standing = parts_of(slime_sprite(kind, SlimePose::kStand, Facing::kRight), 0);
    // Mirroring the left-facing corpse must give the right-facing unit, once the corpse's lift is
    // taken off its height.
    const auto dying =
        parts_of(slime_sprite(kind, SlimePose::kDeath, Facing::kLeft), 0, {.xscale = -1});
    ASSERT_EQ(dying.size(), standing.size());
    for (std::size_t part = 0; part < dying.size(); ++part) {
      EXPECT_LT(distance(dying[part].at - Point{0, corpse_lift(kind)}, standing[part].at), 1e-6);
      EXPECT_EQ(dying[part].style.xscale, standing[part].style.xscale);
    }
  }
}

}  // namespace
}  // namespace oozeholm
