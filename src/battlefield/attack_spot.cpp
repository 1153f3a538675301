#include "battlefield/attack_spot.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace oozeholm {
namespace {

/// Also the most that a spot passes on in one step.
constexpr double kFullHp = 10;
constexpr double kKingSpotOffset = 40;
constexpr Size kSize{28, 28};

constexpr EnumArray<SpotKind, std::string_view> kTypeNames{{
    "obj_{}attackspot",
    "obj_{}watchtower1attackspot",
    "obj_{}watchtower2attackspot",
    "obj_{}kingslimeattackspot1",
    "obj_{}kingslimeattackspot2",
}};

/// Damage comes in half points, from one up. Any other loss waits for the next hit.
bool passes_on(double lost) { return lost >= 1 && std::fmod(lost, 0.5) == 0; }

}  // namespace

AttackSpot::AttackSpot(SpotKind kind, Clan clan, Destructible& owner)
    : Combatant(clan, kFullHp), kind_(kind), owner_(owner) {
  mask = Box::centred({}, kSize);
  visible = false;
}

void AttackSpot::step(Game& game) {
  Destructible* owner = owner_.get();
  if (!owner) {
    game.room.destroy(*this);
    return;
  }
  if (kind_ == SpotKind::kKingLeft || kind_ == SpotKind::kKingRight) {
    move_to(beside_king(kind_, owner->position()));
  }
  if (const double lost = std::min(kFullHp - hp, kFullHp); passes_on(lost)) {
    owner->hp -= lost;
    hp = kFullHp;
  }
}

std::string AttackSpot::type_name() const { return with_clan_word(kTypeNames[kind_], clan()); }

Point AttackSpot::beside_king(SpotKind kind, Point king) {
  return king + Point{kind == SpotKind::kKingLeft ? -kKingSpotOffset : kKingSpotOffset, 0};
}

}  // namespace oozeholm
