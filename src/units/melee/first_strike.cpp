// The opening dash of a melee unit: choosing an opponent, charging it, and the clash.
#include "battlefield/markers.h"
#include "core/game.h"
#include "core/sounds.h"
#include "units/effects.h"
#include "units/melee/melee_unit.h"

namespace oozeholm {
namespace {

constexpr Cue kChargeSound{sound_slimeswoosh, 40, 0.1};

constexpr double kRowSpacing = 32;
constexpr double kTopRow = -384;
constexpr double kBottomRow = 320;

// Rows lie 32 apart, counted from the spawn point: 64 is one, 70 is not, and 352 is past the
// bottom.
bool is_formation_row(double offset) {
  return offset >= kTopRow && offset <= kBottomRow && std::fmod(offset, kRowSpacing) == 0;
}

}  // namespace

// Looks for the enemy nearest to where its front column should be in this unit's row. A unit that
// stands off the formation's rows searches from its own position instead. The candidate must have
// exactly the same y, so a nearer enemy in another row means no opponent.
Combatant* MeleeUnit::opponent_in_row(Game& game, const StrikeWindow& window) const {
  const Point anchor = spawn_point(game, opposite(side()));
  const int inward = forward_of(opposite(side()));
  const double row = y - spawn_point(game, side()).y;
  const Point aim = is_formation_row(row) ? anchor + Point{inward * window.aim, row} : position();

  Combatant* candidate = enemy_nearest_to(game, aim);
  if (!candidate || candidate->y != y) return nullptr;
  // Multiplying by `inward` makes the distance count toward the middle for either side: with -1,
  // an enemy 30 pixels left of its spawn point has advanced 30.
  const double advance = (candidate->x - anchor.x) * inward;
  return advance > window.from && advance < window.to ? candidate : nullptr;
}

void MeleeUnit::try_natural_first_strike(Game& game) {
  constexpr StrikeWindow kStartOfWalkIn{32, -5, 60};
  Combatant* opponent = opponent_in_row(game, kStartOfWalkIn);
  // The chance of one in three is drawn for only when there is an opponent.
  if (opponent && game.random.chance(1, 3)) aim_first_strike(*opponent);
}

// Unlike the natural strike this leaves nothing to chance: an opponent inside the window is
// enough. The window depends on the side, as the enemy's column has come in a different distance.
void MeleeUnit::try_card_first_strike(Game& game) {
  constexpr StrikeWindow kAttackersWalkedIn{450, 440, 505};
  constexpr StrikeWindow kDefendersWalkedIn{75, 65, 130};
  if (clan() == Clan::kGrey) return;
  const StrikeWindow& window = side() == Side::kHome ? kAttackersWalkedIn : kDefendersWalkedIn;
  if (Combatant* opponent = opponent_in_row(game, window)) aim_first_strike(*opponent);
}

// Must come before `begin_battle`, which arms the charge only if `firststrike` is already set.
void MeleeUnit::aim_first_strike(Combatant& target) {
  firststrike = true;
  maxslimespeed = kFirstStrikeSpeed;
  striketarget_ = target;
}

void MeleeUnit::start_charge(Game& game) {
  if (!firststrike) return;
  // This exact speed is also the state that `charging()` tests, so from here on `fight` calls
  // `charge`.
  maxslimespeed = kChargingSpeed;
  play(game, kChargeSound);
}

void MeleeUnit::charge(Game& game, Combatant& target) {
  show(SlimePose::kCharge, forward_letter());
  raise_dust_at(game, -23, 13, 5);
  raise_dust_at(game, -23, 18, 5);
  // Dust trails until the target is within reach, 64 pixels for most kinds and 84 for a big slime.
  // Then the clash comes in the same frame.
  if (distance_to(target.position()) > stats_.range.attack()) return;

  for (int puff = 0; puff < 3; ++puff) raise_dust_at(game, 32, 0, 17);
  if (big()) mark_critical_hit(game, target.position());
  clash(game, target);
}

void MeleeUnit::raise_dust_at(Game& game, double ahead, double below, int scatter) const {
  // A big slime's dust is twice as far off, so -23 becomes 46 pixels behind it. The height is not
  // scaled.
  const Point offset{ahead * forward_of(side()) * (big() ? 2 : 1),
                     below + game.show_random.up_to(scatter)};
  raise_dust(game, position() + offset, big() ? ParticleSize::kMedium : ParticleSize::kSmall);
}

// A target that is not striking too is simply hurt and stunned. Head on, the ranks decide: a heavy
// (2) hurts a slime (0) and goes unharmed, while two slimes each lose 1 hit point. Both sides
// leave the opening, whoever was hurt.
void MeleeUnit::clash(Game& game, Combatant& target) {
  const auto* rival = dynamic_cast<const MeleeUnit*>(&target);
  const bool head_on = rival && rival->firststrike;
  if (!head_on || stats_.clash_rank >= rival->stats_.clash_rank) {
    target.hp -= stats_.clash_damage;
    target.stun = true;
  }
  if (head_on && stats_.clash_rank <= rival->stats_.clash_rank) lose_clash(game, *rival);

  if (auto* soldier = dynamic_cast<Soldier*>(&target)) soldier->leave_opening();
  leave_opening();
}

// Also runs when the ranks are equal, so the winner may be hurt as well. The damage is the
// winner's: 10 from a big slime, 1 from the others. A medium or heavy trampled by a big slime is
// hurt but not stunned.
void MeleeUnit::lose_clash(Game& game, const MeleeUnit& winner) {
  hp -= winner.stats_.clash_damage;
  const bool trampled = winner.big() && !big();
  if (trampled) mark_critical_hit(game, position());
  const bool armoured = kind() == UnitKind::kMedium || kind() == UnitKind::kHeavy;
  stun = !(trampled && armoured);
}

}  // namespace oozeholm
