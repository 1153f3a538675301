/*
 * Lays out the backdrop of the title room: a background tile, tufts of grass, idle slimes at
 * either side and two facing rows of spawn points. The walkers that those points make cross from
 * one row to the other, and each tuft tests for contact with them in its own step. One call places
 * all of it and leaves starting the room to the caller.
 */
#include "frontend/title/meadow.h"

#include "core/art/common.h"
#include "core/art/slimes.h"
#include "core/game.h"
#include "frontend/title/walker.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_main_menu_meadow{.name = "spr_main_menu_meadow", .size = kViewSize};
constexpr int kMeadowDepth = 1000;

/// The lanes run between the scenery on either side.
constexpr double kFirstLaneX = 420;
// Seven lanes give x from 420 to 780. Walkers look up their destination by lane number, so both
// rows must be numbered alike.
constexpr double kLaneSpacing = 60;
constexpr int kLanes = 7;
constexpr double kBottomRowY = 750;
constexpr double kTopRowY = -50;

constexpr Point kTufts[] = {{430, 430}, {512, 470},  {590, 420}, {668, 486}, {752, 440},
                            {470, 560}, {556, 604},  {640, 566}, {726, 622}, {790, 548},
                            {420, 660}, {610, 676},  {200, 230}, {330, 44},  {500, 28},
                            {720, 34},  {1010, 232}, {880, 668}};

struct Figure {
  Point at;
  Clan clan;
  UnitKind kind;
  Facing facing;
};

constexpr Figure kOnlookers[] = {
    {{290, 478}, Clan::kGreen, UnitKind::kKing, Facing::kRight},
    {{366, 452}, Clan::kGreen, UnitKind::kSpear, Facing::kRight},
    {{372, 512}, Clan::kGreen, UnitKind::kHeavy, Facing::kRight},
    {{208, 506}, Clan::kGreen, UnitKind::kArcher, Facing::kRight},
    {{926, 478}, Clan::kRed, UnitKind::kKing, Facing::kLeft},
    {{846, 452}, Clan::kBlue, UnitKind::kMedium, Facing::kLeft},
    {{850, 520}, Clan::kYellow, UnitKind::kSlinger, Facing::kLeft},
    {{960, 562}, Clan::kGrey, UnitKind::kSlime, Facing::kLeft},
};

class Onlooker final : public Instance {
 public:
  explicit Onlooker(const Figure& figure) {
    sprite = &slime_sprite(figure.kind, SlimePose::kStand, figure.facing);
    palette = palette_of(figure.clan);
    // The lower a figure stands, the smaller its depth and the nearer it is drawn: y 512 gives
    // -512, in front of y 452. Walkers follow the same rule, so the two overlap properly.
    depth = -figure.at.y;
    image_speed = 0.1;
  }

  void create(Game& game) override { image_index = game.show_random.real(sprite->frames); }
  std::string type_name() const override { return "obj_main_menu_onlooker"; }
};

/// Lies flat for a while after a walker has passed.
class Tuft final : public Instance {
 public:
  enum Timer { kRise = 0 };
  static constexpr int kFramesFlat = 300;

  void create(Game& game) override {
    sprite = &game.random.pick(kGrassSprites);
    // The frames are two poses, upright and flat, so they are set by hand and must not run as an
    // animation.
    image_speed = 0;
    // Just in front of the background, yet behind every slime, whose depth is its negated y.
    depth = kMeadowDepth - 1;
  }

  void timer(Game&, int which) override {
    if (which == kRise) image_index = 0;
  }

  void step(Game& game) override {
    if (!game.room.all<Walker>().touching(*this)) return;
    image_index = 1;
    // Armed again on each step of contact, so the 300 frames count from the last touch.
    arm(kRise, kFramesFlat);
  }

  std::string type_name() const override { return "obj_main_menu_grass"; }
};

}  // namespace

void place_meadow(Room& room) {
  room.tiles.add(kMeadowDepth, {&spr_main_menu_meadow});
  for (const Point at : kTufts) room.place<Tuft>(at);
  for (const Figure& figure : kOnlookers) room.place<Onlooker>(figure.at, figure);
  for (int lane = 0; lane < kLanes; ++lane) {
    const double x = kFirstLaneX + lane * kLaneSpacing;
    room.place<WalkerSpawn>({x, kBottomRowY}, WalkerSpawn::kBottomRow, lane);
    room.place<WalkerSpawn>({x, kTopRowY}, WalkerSpawn::kTopRow, lane);
  }
}

}  // namespace oozeholm
