/*
 * Runs the gate of the home clan from its raising to its fall. Creation sets the wall pieces,
 * posts, archers and right-heading steering blocks around it. During the battle, step waits for an
 * attack and then lays one row of attack spots along the gate. When hp run out, the fall leaves
 * ruins, swaps the right-heading blocks for columns that lead into the breach and lays gate blocks
 * for the other clans on the field. The gate is destroyed last, since the work before it still
 * uses its position.
 */
#include "fortifications/gatewall.h"

#include "battlefield/attack_spot.h"
#include "battlefield/field_object.h"
#include "battlefield/markers.h"
#include "battlefield/spoils.h"
#include "fortifications/balance.h"
#include "fortifications/fort_archer.h"
#include "fortifications/ruins.h"
#include "fortifications/sprites.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

// All places are offsets from the gate.
constexpr Box kGateMask{-48, -230, 38, 180};
// The sprites' origins are at the outer ends, so the lower piece covers 76 to 706 and the upper
// one -706 to -166. Both overlap the gate's picture, which covers -250 to 240.
constexpr Point kLowerWallPlace{10, 706};
constexpr Point kUpperWallPlace{5, -706};
constexpr Point kPostPlaces[] = {{-122, -201}, {-121, 225}};
constexpr double kArcherX = -20;
constexpr double kArcherRows[] = {-203, -138, -75, -13, 52, 117};
// The rows are 64 apart, the height of a gate block, so those blocks join up. The nearest ones end
// at 172 and -236, which leaves the gate's own stretch open.
constexpr double kWallRows[] = {204, 268, 332, 396, 460, 524, -268, -332, -396, -460, -524, -588};
constexpr double kGateBlockX = 3034;
constexpr double kBlockWidth = 64;

constexpr double kAlarmDistance = 70;
constexpr int kTopSpot = -220;
constexpr int kBottomSpot = 170;
constexpr int kSpotSpacing = 5;

// Block i stands at `start` plus i times `spacing` downward, and a negative spacing builds upward.
// The seven blocks from -140 end at -140 - 6 * 64 = -524.
struct BlockColumn {
  Facing heading;
  Point start;
  int count;
  double spacing;
};

/// A funnel on the attackers' side, and a push inward on the other.
constexpr BlockColumn kBreachBlocks[] = {
    {Facing::kUp, {0, 116}, 2, kBlockWidth},  {Facing::kDown, {0, -140}, 2, -kBlockWidth},
    {Facing::kUp, {64, 116}, 8, kBlockWidth}, {Facing::kDown, {64, -140}, 7, -kBlockWidth},
    {Facing::kLeft, {0, -12}, 1, 0},          {Facing::kLeft, {-64, -524}, 17, kBlockWidth},
};

/// The wall above or below the gate, with the bastion in which it ends.
class WallPiece final : public Masonry {
 public:
  WallPiece(Facing side, Clan clan)
      : Masonry(side == Facing::kUp ? kBackground : kForeground), side_(side) {
    sprite = side == Facing::kUp ? &spr_wallU : &spr_wallD;
    palette = palette_of(clan);
    settle();
  }

  // The upper piece sorts by its y, while the lower one is drawn over the gate and its archers.
  void create(Game&) override { depth = side_ == Facing::kUp ? -y : kLowerWallDepth; }
  std::string type_name() const override { return std::string("obj_wall") + kFacingLetters[side_]; }

 private:
  Facing side_;
};

/// Flies the clan's flag behind the gate, also after its fall.
class TopPost final : public FieldObject {
 public:
  explicit TopPost(Clan clan) {
    sprite = &spr_gatewalltoppost;
    palette = palette_of(clan);
    image_speed = kFlagSpeed;
  }

  void create(Game&) override { depth = -y; }
  std::string type_name() const override { return "obj_gatewalldeathtoppost"; }
};

/// While the attackers have any of these, the spot row waits for one of them to come close.
bool storms_gates(UnitKind kind) {
  return kind == UnitKind::kSlime || kind == UnitKind::kMedium || kind == UnitKind::kHeavy ||
         kind == UnitKind::kSpear;
}

}  // namespace

Gatewall::Gatewall(Clan clan) : Gate(clan, kGateStats.hp) {
  sprite = &spr_battlegatewall;
  palette = palette_of(clan);
  mask = kGateMask;
  image_speed = 0;
  depth = kGateDepth;
}

void Gatewall::create(Game& game) {
  hp = full_hp(game, kGateStats, clan());
  Room& room = game.room;
  room.create<WallPiece>(position() + kLowerWallPlace, Facing::kDown, clan());
  room.create<WallPiece>(position() + kUpperWallPlace, Facing::kUp, clan());
  for (const Point offset : kPostPlaces) room.create<TopPost>(position() + offset, clan());
  for (const double row : kArcherRows) room.create<GateArcher>({x + kArcherX, y + row}, *this);
  for (const double row : kWallRows) room.create<SteeringBlock>({x, y + row}, Facing::kRight);
}

void Gatewall::step(Game& game) {
  // under_attack also sets enemy_, so once the row is laid the enemy no longer changes.
  if (!has_spot_row_ && !preparing(game) && under_attack(game)) lay_spot_row(game);
  if (hp <= 0) fall(game);
}

void Gatewall::draw(const Game& game, Canvas& canvas) const {
  canvas.sprite(*sprite, wear_of(hp, full_hp(game, kGateStats, clan())), position(), style());
}

void Gatewall::describe(Fields& fields) {
  Gate::describe(fields);
  describe_enemy(fields, enemy_);
}

bool Gatewall::under_attack(Game& game) {
  const std::optional<Clan> enemy = choose_enemy(game, clan());
  if (!enemy) return false;
  enemy_ = enemy;
  const auto storms = [this](const Unit& unit) {
    return unit.clan() != clan() && storms_gates(unit.kind());
  };
  // Damage, or a lack of storming units among the other clans, brings the row at once. Otherwise
  // the nearest enemy must come within 70.
  if (damaged() || !game.room.all<Unit>().where(storms).any()) return true;
  return distance(position(), nearest_enemy(game, enemy, position())->position()) < kAlarmDistance;
}

// A grey gate with exactly tutorial_hp counts as whole.
bool Gatewall::damaged() const {
  return hp != kGateStats.hp && !(clan() == Clan::kGrey && hp == kGateStats.tutorial_hp);
}

void Gatewall::lay_spot_row(Game& game) {
  const auto lay = [&](int row) {
    game.room.create<AttackSpot>({x, y + row}, SpotKind::kGate, clan(), *this);
  };
  // Up from 0 to -220 there are 45 spots, and down from 5 to 170 another 34. The second loop
  // starts at 5 so that row 0 gets one spot, not two.
  for (int row = 0; row >= kTopSpot; row -= kSpotSpacing) lay(row);
  for (int row = kSpotSpacing; row <= kBottomSpot; row += kSpotSpacing) lay(row);
  has_spot_row_ = true;
}

void Gatewall::fall(Game& game) {
  --game.globals.gatewall;
  count_kills(game, clan(), kGateStats.kills);
  leave_gate_ruins(game, position(), clan());
  steer_into_breach(game);
  lay_gate_blocks(game);
  game.room.destroy(*this);
}

void Gatewall::steer_into_breach(Game& game) const {
  for (SteeringBlock& block : game.room.all<SteeringBlock>()) {
    // These turned attackers back from the wall. The columns laid below head up, down and left
    // instead.
    if (block.heading() == Facing::kRight) game.room.destroy(block);
  }
  for (const BlockColumn& column : kBreachBlocks) {
    for (int i = 0; i < column.count; ++i) {
      const Point offset = column.start + Point{0, i * column.spacing};
      game.room.create<SteeringBlock>(position() + offset, column.heading);
    }
  }
}

void Gatewall::lay_gate_blocks(Game& game) const {
  for (const Clan other : kClans) {
    if (other == clan() || !on_field(game, other)) continue;
    for (const double row : kWallRows) {
      game.room.create<GateBlock>({x + kGateBlockX, y + row}, other);
    }
  }
}

GateBlock::GateBlock(Clan clan) : Shelter(clan) {
  mask = Box::centred({}, {kBlockWidth, kBlockWidth});
}

void GateBlock::step(Game& game) {
  if (head_count(game.globals.battle_counts[clan()]) == 0) game.room.destroy(*this);
}

std::string GateBlock::type_name() const {
  return with_clan_word("obj_gatewallpar{}slimeblock", clan());
}

}  // namespace oozeholm
