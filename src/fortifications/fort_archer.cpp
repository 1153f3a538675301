/*
 * Keeps archers shooting from a tower or the gate for as long as that structure exists. The base
 * class picks an enemy clan, aims at its nearest fighter and switches between standing and
 * shooting, while the derived classes supply the picture, the place an arrow leaves from and the
 * corpse. An archer looks for a target first and then checks the handle to its structure. Once
 * that is gone, it leaves its corpse and destroys itself.
 */
#include "fortifications/fort_archer.h"

#include "battlefield/corpse.h"
#include "battlefield/sound_throttles.h"
#include "fortifications/balance.h"
#include "fortifications/sprites.h"
#include "fortifications/watchtower.h"
#include "platform/fields.h"
#include "units/balance.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

/// A target this little beyond the range changes nothing, so that an archer does not dither.
constexpr double kHoldingBand = 1;

constexpr PerFacing<double> kTowerBowX{{-10, 15, 10, -15}};
constexpr Point kGateBow{-10, 0};
/// Puts an archer in front of its tower, wherever on the platform it stands.
constexpr double kTowerArcherDepthLead = 31;

/// Melts while it rides the platform down. The collapse lays its corpse.
class FallingArcher final : public FieldObject {
 public:
  explicit FallingArcher(Clan clan) : clan_(clan) {
    sprite = &spr_watchtowerarcherdeath;
    palette = palette_of(clan);
    image_speed = kCollapseSpeed;
    depth = kOnTopDepth;
  }

  void step(Game& game) override {
    // The sprite has kRubbleFrame + 1 = 21 frames, numbered from 0, so it goes on reaching the
    // last one.
    if (frame() >= kRubbleFrame) game.room.destroy(*this);
  }
  std::string type_name() const override {
    return with_clan_word("obj_{}watchtowerarcherdeath", clan_);
  }

 private:
  Clan clan_;
};

}  // namespace

FortArcher::FortArcher(Clan clan, Instance& structure, double range)
    : clan_(clan), structure_(structure), range_(range) {
  join_group(clan);
  palette = palette_of(clan);
  image_xscale = -1;
}

void FortArcher::step(Game& game) {
  watch(game);
  if (structure_) return;
  leave_corpse(game);
  game.room.destroy(*this);
}

void FortArcher::describe(Fields& fields) { describe_enemy(fields, enemy_); }

void FortArcher::watch(Game& game) {
  if (const std::optional<Clan> enemy = choose_enemy(game, clan_)) enemy_ = enemy;
  const Combatant* target = nearest_enemy(game, enemy_, position());
  // With a range of 300, say, the archer stands from 301 on and shoots up to 300. In between it
  // keeps its pose but releases no arrow.
  if (!target || distance(position(), target->position()) >= range_ + kHoldingBand) {
    take_pose(SlimePose::kStand);
  } else if (distance(position(), target->position()) <= range_) {
    // This comes before the turn below, so release_arrow still sees the direction set in an
    // earlier step.
    if (frame() == kArcherShooting.release_frame) {
      request_sound(game, kArcherShooting.sound);
      release_arrow(game);
    }
    set_direction(direction_between(position(), target->position()));
    take_pose(SlimePose::kAttack);
  }
}

void FortArcher::take_pose(SlimePose pose) {
  sprite = &look(pose);
  image_speed = pose == SlimePose::kStand ? kStandingAnimationSpeed : 1;
}

TowerArcher::TowerArcher(Watchtower& tower)
    : FortArcher(tower.clan(), tower, kTowerStats.archer_range), tower_number_(tower.number()) {
  // Set here because the base constructor cannot call look(), which is still pure virtual there.
  sprite = &look(SlimePose::kStand);
}

// For a tower at y 500 with depth -500, the rearmost archer stands at 470 and gets -470 - 31 =
// -501, just in front of it.
void TowerArcher::create(Game&) { depth = -y - kTowerArcherDepthLead; }

std::string TowerArcher::type_name() const {
  return with_clan_word("obj_{}watchtower", clan()) + std::to_string(tower_number_) + "archer";
}

const Sprite& TowerArcher::look(SlimePose pose) const {
  // image_xscale is -1, so the mirrored facing is the one that looks right on screen.
  return tower_archer_sprite(pose, mirrored(facing_of(direction())));
}

void TowerArcher::release_arrow(Game& game) const {
  shoot_arrow(game, clan(), {x + kTowerBowX[facing_of(direction())], y - kTowerHeight}, true);
}

void TowerArcher::leave_corpse(Game& game) const {
  game.room.create<FallingArcher>({x, y - kTowerHeight}, clan());
}

GateArcher::GateArcher(Gate& gate) : FortArcher(gate.clan(), gate, kGateStats.archer_range) {
  sprite = &look(SlimePose::kStand);
  depth = kOnTopDepth;
}

const Sprite& GateArcher::look(SlimePose pose) const {
  return slime_sprite(UnitKind::kArcher, pose, Facing::kLeft);
}

void GateArcher::release_arrow(Game& game) const {
  shoot_arrow(game, clan(), position() + kGateBow);
}

void GateArcher::leave_corpse(Game& game) const {
  const double lift = corpse_lift(UnitKind::kArcher);
  game.room
      .create<Corpse>({x, y - lift}, "obj_{}gatewallarcherdeathR", clan(),
                      slime_sprite(UnitKind::kArcher, SlimePose::kDeath, Facing::kRight))
      .image_xscale = -1;
}

}  // namespace oozeholm
