/*
 * Dresses the battlefield for one home: a Dresser picks the clan's landscape, then lays ground
 * tiles, sows grass, plants woods and builds the village. It draws from one random stream seeded
 * with the clan's number, so the order of the calls, and of the draws inside them, is part of how
 * a home looks: an extra draw early on changes what is drawn after it. The village comes from a
 * fixed table and draws nothing.
 */
#include "battle/dressing/scenery.h"

#include "battle/dressing/grass.h"
#include "battle/layout.h"
#include "core/game.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_battlepatch{.name = "spr_battlepatch", .size = {360, 180}, .frames = 6};
constexpr Sprite spr_battleroad{.name = "spr_battleroad", .size = {528, 160}, .frames = 3};
constexpr Sprite spr_battlemosaic{.name = "spr_battlemosaic", .size = {340, 230}};
constexpr Sprite spr_battledecal{.name = "spr_battledecal", .size = {96, 60}, .frames = 6};

// These have their origin where they meet the ground.
constexpr Sprite spr_battletree{
    .name = "spr_battletree", .size = {140, 172}, .origin = {70, 158}, .frames = 4};
constexpr Sprite spr_battlehut{
    .name = "spr_battlehut", .size = {160, 150}, .origin = {80, 134}, .frames = 3};
constexpr Sprite spr_battleprop{
    .name = "spr_battleprop", .size = {110, 90}, .origin = {55, 78}, .frames = 6};
constexpr Sprite spr_homebanner{
    .name = "spr_homebanner", .size = {64, 128}, .origin = {32, 120}, .frames = 8};

// The values of these three enums serve as frame numbers of their sprites, so their order must
// match the pictures: kTent is 2, the last of the three frames of spr_battlehut.
enum Tree { kOak, kFir, kBirch, kBush };
enum Hut { kRoundHut, kCottage, kTent };
enum Prop { kFence, kHaystack, kBarrel, kWell, kBoulders, kStump };

// Scenery takes minus its y as its depth, so a tree at y 120 has -120 and the ground lies far
// behind it.
constexpr int kGroundDepth = 2000000;
constexpr double kBannerSpeed = 0.2;  ///< Sprite frames a frame.

/// The ground is pale, so that slimes of every clan stand out on it.
struct Landscape {
  Palette ground;
  std::array<Palette, 2> foliage;
  // Trees are picked from these four places, so a repeat makes a kind likelier: kFir fills three
  // of the moor's four.
  std::array<Tree, 4> trees;
};

constexpr Palette shades(std::string_view home, std::uint32_t light, std::uint32_t mid,
                         std::uint32_t dark) {
  return {home, "", rgb(light), rgb(mid), rgb(dark)};
}

/// A meadow, a moor, an autumn heath, a marsh and an orchard in blossom.
constexpr PerClan<Landscape> kLandscapes{{
    {shades("green", 0xd6e59e, 0xc2d78a, 0x93b566),
     {shades("", 0x9ccf6a, 0x62a850, 0x3a7a48), shades("", 0x74b878, 0x458f5c, 0x2c6650)},
     {kOak, kOak, kBirch, kFir}},
    {shades("grey", 0xd3deb0, 0xbecf9a, 0x8ea976),
     {shades("", 0x8fb596, 0x5a8a74, 0x3a6058), shades("", 0xa9bd8e, 0x74966c, 0x4a6e56)},
     {kFir, kFir, kFir, kBirch}},
    {shades("red", 0xe8dda4, 0xd8ce8e, 0xb0a465),
     {shades("", 0xf7b662, 0xe07f3e, 0xa84e36), shades("", 0xeb8d66, 0xc4553f, 0x8a3640)},
     {kOak, kOak, kOak, kBirch}},
    {shades("blue", 0xc6e4be, 0xafd5ab, 0x7cb090),
     {shades("", 0x7fcdb4, 0x459c92, 0x2c6c78), shades("", 0x8fcf98, 0x55a27a, 0x347262)},
     {kFir, kBirch, kBirch, kOak}},
    {shades("yellow", 0xd9e3a0, 0xc5d388, 0x9aad5e),
     {shades("", 0xfbe88a, 0xe2bd48, 0xa8863a), shades("", 0xc3d86c, 0x8db04a, 0x588040)},
     {kBirch, kOak, kBirch, kOak}},
}};

struct Piece {
  const Sprite& sprite;
  // For a banner this is the frame it starts from; different starts keep the flags from waving in
  // step.
  int frame;
  Point at;
};

/// In the clan's colours. All but the banners keep out of the armies' way.
constexpr Piece kVillage[] = {
    // Behind the wall
    {spr_battlehut, kCottage, {215, 290}},
    {spr_battlehut, kRoundHut, {375, 250}},
    {spr_battlehut, kCottage, {560, 215}},
    {spr_battlehut, kRoundHut, {175, 455}},
    {spr_battleprop, kWell, {335, 385}},
    {spr_battleprop, kBarrel, {470, 235}},
    {spr_battlehut, kCottage, {180, 900}},
    {spr_battlehut, kRoundHut, {320, 1040}},
    {spr_battlehut, kTent, {160, 1075}},
    {spr_battlehut, kCottage, {545, 1150}},
    {spr_battleprop, kHaystack, {305, 890}},
    {spr_battleprop, kBarrel, {430, 1110}},
    {spr_homebanner, 0, {235, 575}},
    {spr_homebanner, 3, {235, 775}},
    // Before the wall
    {spr_battlehut, kRoundHut, {890, 205}},
    {spr_battleprop, kHaystack, {1000, 200}},
    {spr_battlehut, kCottage, {1125, 200}},
    {spr_battleprop, kBarrel, {1235, 195}},
    {spr_battlehut, kTent, {1345, 205}},
    {spr_battleprop, kFence, {1540, 190}},
    {spr_battleprop, kFence, {1646, 190}},
    {spr_battlehut, kTent, {900, 1165}},
    {spr_battlehut, kRoundHut, {1075, 1170}},
    {spr_battleprop, kWell, {1205, 1140}},
    {spr_battleprop, kFence, {1340, 1125}},
    {spr_battleprop, kFence, {1446, 1125}},
    {spr_battleprop, kHaystack, {1560, 1140}},
    {spr_homebanner, 1, {960, 350}},
    {spr_homebanner, 5, {960, 1030}},
    {spr_homebanner, 2, {1455, 205}},
    // Toward the wilds
    {spr_homebanner, 6, {2050, 618}},
    {spr_homebanner, 4, {2050, 850}},
    {spr_battleprop, kBoulders, {1900, 200}},
    {spr_battleprop, kStump, {2180, 195}},
    {spr_battleprop, kBoulders, {2520, 205}},
    {spr_battleprop, kStump, {1830, 1120}},
    {spr_battleprop, kBoulders, {2260, 1125}},
};

constexpr Point kMosaic{1830, 664};
// Measured from the road's middle line at y 664. The road's picture is 160 high, so 100 leaves 20
// pixels bare beyond each edge.
constexpr double kRoadHalfWidth = 100;

/// Places the dressing of one home, from random numbers of its own.
class Dresser {
 public:
  Dresser(Room& room, Clan home)
      : room_(room),
        home_(home),
        landscape_(kLandscapes[home]),
        random_(static_cast<std::uint32_t>(home)) {}

  // All these tiles share one depth, so only the order of adding sets them apart: patches, road,
  // decals, and the mosaic last.
  void lay_ground() {
    room_.background = landscape_.ground.mid;
    scatter(kField.grown(100), {380, 250}, [this](Point at) { lay(spr_battlepatch, at); });
    const double stretch = spr_battleroad.size.width;
    // The middles run from 264 to 2904 in steps of 528, so six pieces cover the width of 3168
    // exactly, past the right edge of kField as well.
    for (double x = stretch / 2; x < kBattlefieldSize.width; x += stretch) {
      lay(spr_battleroad, {x, kMosaic.y});
    }
    scatter(kField, {210, 150}, [this](Point at) {
      if (off_the_road(at)) lay(spr_battledecal, at);
    });
    room_.tiles.add(kGroundDepth,
                    {&spr_battlemosaic, 0, kMosaic - spr_battlemosaic.origin, palette_of(home_)});
  }

  void sow_grass() {
    scatter(kField, {290, 190}, [this](Point at) {
      if (off_the_road(at)) room_.place<Grass>(at);
    });
  }

  // The rows at 1315 and 1385 are rooted below the battlefield's height of 1280. A tree's origin
  // lies 158 pixels down its picture, so their crowns still reach up into the field, to about 1157
  // and 1227.
  void plant_woods() {
    for (const double y : {45, 120}) plant_row("obj_treedesigntop", y, false);
    plant_row("obj_treedesigntop", kField.top - 5, true);
    plant_row("obj_treedesignbottom", kField.bottom + 135, true);
    for (const double y : {1315, 1385}) plant_row("obj_treedesignbottom", y, false);
  }

  void build_village() {
    for (const Piece& piece : kVillage) {
      room_.place<Scenery>(piece.at, "obj_battlescenery", piece.sprite, piece.frame,
                           palette_of(home_));
    }
  }

 private:
  static bool off_the_road(Point at) {
    // A point exactly 100 from the middle still counts as on the road. The mosaic is 230 high,
    // more than the 200 that the first test clears, so it needs a test of its own.
    return std::abs(at.y - kMosaic.y) > kRoadHalfWidth &&
           !spr_battlemosaic.box().moved(kMosaic).grown(30).contains(at);
  }

  /// One point somewhere in every cell of a grid, which spreads things evenly but in no pattern.
  void scatter(const Box& area, Size cell, auto action) {
    // Cells begin inside the area, but the last in a row or column may run past its edge. Using
    // 0.8 of a cell keeps the points of neighbouring cells apart: with a width of 210, by at least
    // 42.
    for (double y = area.top; y < area.bottom; y += cell.height) {
      for (double x = area.left; x < area.right; x += cell.width) {
        // Braces evaluate from left to right, so x is drawn before y; function arguments in
        // parentheses would not promise that.
        action(Point{std::floor(x + random_.real(cell.width * 0.8)),
                     std::floor(y + random_.real(cell.height * 0.8))});
      }
    }
  }

  void lay(const Sprite& sprite, Point centre) {
    room_.tiles.add(kGroundDepth, {&sprite, random_.up_to(sprite.frames - 1),
                                   centre - sprite.origin, &landscape_.ground});
  }

  void plant_row(const char* type, double y, bool undergrowth) {
    const int spacing = undergrowth ? 150 : 84;
    // Trees stand 70 to 98 pixels apart, closer than their width of 140, so their pictures
    // overlap; bushes stand 136 to 164 apart. The random start keeps the rows from lining up.
    for (double x = random_.up_to(spacing); x < kField.right + spacing;
         x += spacing + random_.between(-14, 14)) {
      const Point at{x, y + random_.between(-14, 14)};
      const int tree = undergrowth ? kBush : random_.pick(landscape_.trees);
      room_.place<Scenery>(at, type, spr_battletree, tree, &random_.pick(landscape_.foliage));
    }
  }

  Room& room_;
  Clan home_;
  // Refers into the constant table, so the palette pointers given to tiles and trees stay valid
  // after the Dresser is gone.
  const Landscape& landscape_;
  Random random_;
};

}  // namespace

// Keeps pointers and copies nothing, so the type name, the sprite and the palette must outlive the
// instance.
Scenery::Scenery(const char* type, const Sprite& picture, int picture_frame, const Palette* shades)
    : type_(type) {
  sprite = &picture;
  image_index = picture_frame;
  palette = shades;
  // The banner is recognised by its sprite's address, so a copy of that sprite would stand still.
  image_speed = sprite == &spr_homebanner ? kBannerSpeed : 0;
  if (image_speed == 0) settle();
}

void dress_battlefield(Game& game, Clan home) {
  Dresser dresser(game.room, home);
  dresser.lay_ground();
  dresser.sow_grass();
  dresser.plant_woods();
  dresser.build_village();
}

}  // namespace oozeholm
