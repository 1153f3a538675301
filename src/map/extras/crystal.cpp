/*
 * Runs the crystals that strike at armies walking through their territory and, at the ending, fly
 * to the portal. On guard, a crystal takes its owner from the territory's town, charges up by
 * counting idle frames, and sends a bolt at the nearest walking enemy there. The bolt follows its
 * victim, takes at most one unit and turns into an explosion. `release_crystals` ends this: the
 * crystals lose their owner, wait for a timer of one frame, then fly in and circle the portal,
 * smaller and shedding sparks.
 */
#include "map/extras/crystal.h"

#include <algorithm>

#include "core/particles.h"
#include "core/sounds.h"
#include "map/extras/pace.h"
#include "map/extras/portal.h"
#include "map/extras/sprites.h"
#include "platform/fields.h"
#include "platform/motion.h"
#include "towns/army.h"
#include "towns/depths.h"
#include "towns/territory.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

// Sprite frames a frame.
constexpr double kGleamSpeed = 0.2;
constexpr double kBoltFlicker = 0.5;
constexpr double kBurstSpeed = 0.5;

constexpr Point kHover{0, -14};  ///< From the pedestal to the crystal's tip.
// Together with `kHover` this puts the middle 46 pixels above the pedestal, which is where bolts
// start.
constexpr Point kHeart{0, -32};  ///< From its tip to its middle.
constexpr Point kChest{0, -6};   ///< From an army to where a bolt hits it.
constexpr int kShards = 3;

constexpr int kFlightFrames = 140;
constexpr double kOrbitRadius = 88;
constexpr double kOrbitSpeed = 2;  // degrees a frame
constexpr double kOrbitScale = 0.7;
constexpr int kFramesBetweenSparks = 3;

constexpr Cue kFlightCue{sound_level6crystalmoving, 95, 1};
constexpr Cue kHitCue{sound_criticalhit, 40, 0.3};

/// The humblest go first.
constexpr std::array kVictims{UnitKind::kSlime,  UnitKind::kSlinger, UnitKind::kMedium,
                              UnitKind::kArcher, UnitKind::kSpear,   UnitKind::kHeavy,
                              UnitKind::kBig};

/// The kind that a strike would take: never the king, and never the last unit.
std::optional<UnitKind> next_victim(const Army& army) {
  if (head_count(army.units) <= 1) return std::nullopt;
  // The order of `kVictims` decides, not the numbers: of a king, one spear and two archers, an
  // archer goes first.
  const auto* kind =
      std::ranges::find_if(kVictims, [&](auto each) { return army.units[each] > 0; });
  return kind == kVictims.end() ? std::nullopt : std::optional(*kind);
}

const Palette* shades_of(std::optional<Clan> owner) {
  return owner ? palette_of(*owner) : &kFreeCrystal;
}

/// Half of their orbit lies behind the crystal and half in front.
void draw_shards(Canvas& canvas, Point heart, int frame, const Style& style, bool front) {
  for (int shard = 0; shard < kShards; ++shard) {
    // The shards stay 120 degrees apart and turn 3 degrees a frame, a full round in 120 frames.
    const Point around = heading(3.0 * frame + 360.0 * shard / kShards);
    if ((around.y > 0) != front) continue;
    canvas.sprite(spr_crystalshard, 0,
                  heart + Point{30 * around.x, 8 + 9 * around.y} * style.xscale, style);
  }
}

}  // namespace

Crystal::Crystal() {
  sprite = &spr_crystalsmall;
  image_speed = kGleamSpeed;
}

void Crystal::create(Game&) {
  pedestal_ = position();
  depth = -y;
  arm(kFindTerritory, 1);
}

void Crystal::timer(Game& game, int which) {
  if (which == kFindTerritory) linkedtotown = territory_at(game, position());
  if (which == kFlyOff) {
    // This sets the same state as `release`, so arming the timer by itself also frees the crystal.
    released_ = true;
    owner.reset();
  }
}

void Crystal::go_home() {
  const auto* home = std::ranges::find(kCrystalHomes, linkedtotown, &CrystalHome::territory);
  if (home == kCrystalHomes.end()) return;
  // Both must move together: the pedestal is drawn at `pedestal_`, and the flight starts from it.
  move_to(pedestal_ = home->at);
  depth = -y;
}

void Crystal::release() {
  released_ = true;
  owner.reset();
  arm(kFlyOff, 1);
}

bool Crystal::under_way() const { return released_ && flown_ < kFlightFrames; }

void Crystal::step(Game& game) {
  if (!released_) {
    guard(game);
  } else if (!armed(kFlyOff)) {
    fly(game);
  }
}

void Crystal::guard(Game& game) {
  const Town* town = town_of(game, linkedtotown);
  if (!town) return;
  // The owner is taken over before the check of time, so the colours follow the town even while
  // time stands still.
  owner = town->owner;
  if (!time_passes(game)) return;
  // The count stops at `kStrikeFrames`, so a charged crystal stays ready and strikes the first
  // intruder without delay.
  idle = std::min(idle + 1, kStrikeFrames);
  if (idle < kStrikeFrames) return;

  const auto intrudes = [this](const Army& army) {
    // An army with no unit to lose is passed over, so that the charge is not spent on it.
    return army.clan != owner && army.walking() && army.linkedtotown == linkedtotown &&
           next_victim(army);
  };
  if (Army* army = game.room.all<Army>().where(intrudes).nearest(position())) {
    game.room.create<CrystalAttack>(position() + kHover + kHeart, *owner, *army);
    idle = 0;
  }
}

void Crystal::fly(Game& game) {
  const Portal* portal = game.room.first<Portal>();
  // Without a portal the crystal waits on its pedestal, and `flown_` does not advance.
  if (!portal) return;
  // After 70 of the 140 frames the share is 0.5, the scale 0.85, and `eased` is 1 - 0.75 cubed,
  // about 0.58 of the way. Past frame 140 the share stays at 1 while `flown_` runs on, so the
  // crystal keeps circling the portal.
  const double share = std::min(1.0 * ++flown_ / kFlightFrames, 1.0);
  // Slow at the end, so that the last stretch, which alone is in view, can be followed.
  const double eased = 1 - std::pow(1 - share * share, 3);
  image_xscale = image_yscale = std::lerp(1, kOrbitScale, share);

  // Territories 2, 4, 6 and 8 take the four quarters of the ring.
  const Point around = heading(45.0 * linkedtotown - kOrbitSpeed * flown_);
  // The offset to the heart is taken off, at the current scale, so that the heart and not the foot
  // runs on the ring.
  const Point place = portal->position() + around * kOrbitRadius - (kHover + kHeart) * image_yscale;
  move_to(pedestal_ + (place - pedestal_) * eased);
  if (flown_ % kFramesBetweenSparks == 0) {
    star_effect(game, position() + (kHover + kHeart) * image_yscale, ParticleSize::kSmall,
                kFreeCrystal.light);
  }
}

void Crystal::draw(const Game& game, Canvas& canvas) const {
  // The pedestal stays behind on its spot when the crystal flies off.
  canvas.sprite(spr_crystalpedestal, 0, pedestal_, {.palette = shades_of(owner)});
  if (!released_) draw_gem(game, canvas);
}

/// In flight it passes over everything on the island.
void Crystal::draw_end(const Game& game, Canvas& canvas) const {
  if (released_) draw_gem(game, canvas);
}

void Crystal::draw_gem(const Game& game, Canvas& canvas) const {
  const Palette* shades = shades_of(owner);
  const double size = image_xscale;
  const Style look{.xscale = size, .yscale = size, .palette = shades};
  const Point tip = position() + (kHover + Point{0, 3 * sway(game, 75)}) * size;
  const Point heart = tip + kHeart * size;
  // The glow shows the charge: it grows to one and a half times its size as `idle` fills up, and a
  // released crystal keeps the full glow.
  const double readiness = released_ ? 1 : std::clamp(1.0 * idle / kStrikeFrames, 0.0, 1.0);
  const double glow = size * (1 + 0.5 * readiness + 0.06 * sway(game, 30));

  canvas.sprite(spr_glow, 0, heart,
                {.xscale = glow, .yscale = glow, .tint = shades->light, .alpha = 0.9});
  draw_shards(canvas, heart, game.room.frame(), look, /*front=*/false);
  canvas.sprite(*sprite, image_index, tip, look);
  draw_shards(canvas, heart, game.room.frame(), look, /*front=*/true);
}

void Crystal::describe(Fields& fields) {
  for (const Clan clan : kClans) {
    // One flag for each clan stands for the single owner. Clearing a flag affects that clan's own
    // hold alone, so the flags can be set in any order: green 1 followed by red 0 leaves green as
    // owner.
    fields.add(with_clan_name("ownedby{}slimes", clan), owner == clan, 0, 1,
               [this, clan](double flag) {
                 if (flag != 0) owner = clan;
                 if (flag == 0 && owner == clan) owner.reset();
               });
  }
  fields.add("linkedtotown", linkedtotown, kNoTerritory, kMostTerritories);
  fields.add("idle", idle);
}

CrystalAttack::CrystalAttack(Clan holder, Army& victim) : victim_(victim) {
  sprite = &spr_crystalattack;
  palette = palette_of(holder);
  image_speed = kBoltFlicker;
  depth = kSkyDepth;
}

void CrystalAttack::create(Game&) {
  image_angle = direction_between(position(), victim_->position() + kChest);
}

void CrystalAttack::step(Game& game) {
  // If the army is gone, the bolt bursts where it is, even while time stands still.
  if (!victim_) return burst(game);
  if (!time_passes(game)) return;
  // The aim is taken afresh in each step, which makes the bolt follow a moving army.
  const bool hits = step_straight(*this, victim_->position() + kChest, kBoltSpeed);
  image_angle = direction();
  if (!hits) return;
  // The unit is chosen on impact, since the army may have shrunk during the flight; if one unit is
  // left, the bolt bursts without taking it.
  if (const auto kind = next_victim(*victim_)) --victim_->units[*kind];
  if (game.room.view_box().contains(position())) play(game, kHitCue);
  burst(game);
}

void CrystalAttack::burst(Game& game) {
  auto& explosion = game.room.create<CrystalExplosion>(position());
  // The explosion keeps the bolt's angle and colours, which would be lost with the bolt.
  explosion.image_angle = image_angle;
  explosion.palette = palette;
  game.room.destroy(*this);
}

CrystalExplosion::CrystalExplosion() {
  sprite = &spr_crystalattackexplosion;
  image_speed = kBurstSpeed;
  depth = kSkyDepth;
}

void CrystalExplosion::animation_end(Game& game) { game.room.destroy(*this); }

void release_crystals(Game& game) {
  for (Crystal& crystal : game.room.all<Crystal>()) crystal.release();
  play(game, kFlightCue);
  // The crystals were released first and no longer guard, so no new bolt follows those burst here.
  for (CrystalAttack& bolt : game.room.all<CrystalAttack>()) bolt.burst(game);
}

}  // namespace oozeholm
