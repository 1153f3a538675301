// Arrows and thrown spears, which drop at the end of their flight and lie where they fall.
#include "battlefield/battle_state.h"
#include "battlefield/structures.h"
#include "core/game.h"
#include "platform/fields.h"
#include "units/balance.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

// kFlightEnd is also the lifetime timer handed to the base class. kNoLanding is no timer but marks
// the bands that arm none.
enum Timer { kNoLanding = -1, kFlightEnd = 1, kLandRight = 2, kLandLeft = 3 };

/// How a spent shaft falls while its angle lies in [from, to).
struct FallBand {
  double from;
  double to;
  double pull;
  double pull_direction;
  double speed;  ///< Of an arrow.
  Timer landing;
  int landing_frames;
};

// clang-format off
constexpr FallBand kFallBands[] = {
    {338, 360, 1, 270, 20, kLandRight, 4},
    {  0,  23, 1, 270, 20, kLandRight, 4},
    { 23,  68, 1, 270, 20, kLandRight, 10},
    { 68,  90, 1, 275, 20, kNoLanding, 0},
    { 90, 113, 1, 265, 20, kNoLanding, 0},
    {113, 158, 1, 270, 20, kLandLeft,  10},
    {158, 203, 1, 270, 20, kLandLeft,  4},
    {203, 226, 2, 180, 10, kLandLeft,  2},
    {226, 248, 2, 180, 12, kLandLeft,  3},
    {248, 270, 2, 180, 14, kLandLeft,  3},
    {270, 293, 2,   0, 14, kLandRight, 3},
    {293, 315, 2,   0, 12, kLandRight, 3},
    {315, 338, 2,   0, 10, kLandRight, 2},
};
// clang-format on

struct ShaftKind {
  std::string_view type;
  const ProjectileStats& stats;
  double fall_speed;  ///< As a share of the bands' speeds.
  /// Both point right, and are turned by the shaft's angle.
  Sprite at_home;
  Sprite away;
};

constexpr ShaftKind kArrow{
    "obj_{}archerslimeattackR",
    kArrowFlight,
    1,
    {.name = "spr_archerslimeattackR", .art = "spr_arrow", .size = {40, 12}},
    {.name = "spr_archerslimeattackL", .art = "spr_arrow", .size = {40, 12}}};
constexpr ShaftKind kSpear{
    "obj_{}spearslimerangeattackR",
    kSpearFlight,
    0.5,
    {.name = "spr_spearslimerangeattackR", .art = "spr_thrownspear", .size = {60, 14}},
    {.name = "spr_spearslimerangeattackL", .art = "spr_thrownspear", .size = {60, 14}}};

// It passes through three states: flying, when it can strike; falling, when it no longer hurts
// anyone; and lying, when step() does nothing. Timers make both changes.
class Shaft final : public Projectile {
 public:
  Shaft(Clan clan, const ShaftKind& kind, bool shotfromabove)
      : Projectile(clan, kind.stats, kFlightEnd), kind_(kind), shotfromabove_(shotfromabove) {}

  void create(Game& game) override {
    // The base class must aim first, because the flying pose copies the direction into the image
    // angle.
    Projectile::create(game);
    sprite = at_home(game, clan()) ? &kind_.at_home : &kind_.away;
    take_flying_pose(game);
  }

  void timer(Game&, int which) override {
    if (which == kFlightEnd) end_flight();
    if (which == kLandRight) land(0);
    if (which == kLandLeft) land(180);
  }

  void step(Game& game) override {
    if (flying_) {
      fly(game);
    } else if (moving_) {
      fall(game);
    }
  }

  std::string type_name() const override { return with_clan_word(kind_.type, clan()); }

  void describe(Fields& fields) override {
    Projectile::describe(fields);
    fields.add("active", flying_);
    fields.add("active1", moving_);
    if (arrow()) fields.add("shotfromabove", shotfromabove_);
  }

 private:
  // The kind is told by address, so the constructor must be given kArrow itself and not a copy.
  bool arrow() const { return &kind_ == &kArrow; }

  void take_flying_pose(const Game& game) {
    // A spear passes false here, so only foreground masonry can raise it.
    take_depth(game,
               arrow() && (over_own_gate(game) || game.room.all<Tower>(clan()).touching(*this)));
    image_angle = direction();
  }

  void fly(Game& game) {
    take_flying_pose(game);
    // Over another clan's shelter an arrow skips strike() altogether, since that call already
    // deals the damage. Spears are not hindered.
    const bool harmless = arrow() && over_shelter(game);
    if ((!harmless && strike(game)) || out_of_bounds(game)) game.room.destroy(*this);
  }

  void end_flight() {
    // For a shot from above, the first expiry only clears the flag and arms the same timer again;
    // the second one ends the flight.
    if (shotfromabove_) {
      shotfromabove_ = false;
      arm(kFlightEnd, kExtraFlightFromAbove);
    } else {
      flying_ = false;
    }
  }

  void fall(Game& game) {
    depth = ground_depth();
    if (out_of_bounds(game)) game.room.destroy(*this);
    // A shaft that has curved into a later band since the last step is caught by that one too.
    for (const FallBand& band : kFallBands) {
      if (image_angle < band.from || image_angle >= band.to) continue;
      // The new angle is what the remaining rows are tested against, but earlier rows are not
      // visited again. A turn from 157 to 160 degrees also matches the next row in this step,
      // while one from 25 to 20 waits for the next step.
      image_angle = direction();
      pull = heading(band.pull_direction) * band.pull;
      // In a band of speed 20 an arrow gets 20 * 1 = 20 and a spear 20 * 0.5 = 10. The pull is the
      // same for both.
      speed = band.speed * kind_.fall_speed;
      // A running landing timer keeps its count, or each step in the band would put the landing
      // off. A shaft that drops from the 10-frame band into the 4-frame one therefore still lands
      // by the first count.
      if (band.landing != kNoLanding && !armed(band.landing)) {
        arm(band.landing, band.landing_frames);
      }
    }
  }

  void land(double angle) {
    moving_ = false;
    image_angle = angle;
    // step() no longer touches a landed shaft, so pull and speed must be cleared here or it would
    // slide on.
    pull = {};
    speed = 0;
    depth = ground_depth();
    // Bands on both sides may have armed their timers. The shaft then settles only at the second
    // landing, which also decides its final angle.
    if (!armed(kLandRight) && !armed(kLandLeft)) settle();
  }

  const ShaftKind& kind_;
  bool shotfromabove_;
  bool flying_ = true;
  bool moving_ = true;
};

}  // namespace

void shoot_arrow(Game& game, Clan clan, Point from, bool shotfromabove) {
  game.room.create<Shaft>(from, clan, kArrow, shotfromabove);
}

void throw_spear(Game& game, Clan clan, Point from) {
  game.room.create<Shaft>(from, clan, kSpear, false);
}

}  // namespace oozeholm
