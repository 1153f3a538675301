/*
 * Decides whether a clan may play a card and carries the play out. playable joins the tests of
 * stock, army and earlier use, and play_card runs it before it changes anything. A play then shows
 * the wave, alters the units, takes the card from the hand and puts an icon on the bar.
 */
#include "cards/card_play.h"

#include "cards/card_table.h"
#include "cards/coins.h"
#include "cards/wave.h"
#include "core/game.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

double strength_of(const UnitCounts& army, const UnitCounts& weights) {
  double sum = 0;
  for (const UnitKind kind : kUnitKinds) sum += 1.0 * army[kind] * weights[kind];
  return sum;
}

void apply_to_units(Game& game, Clan clan, CardKind kind) {
  for (Unit& unit : game.room.all<Unit>(clan)) {
    // Added on top of what the unit has, without a cap: two doses give a king 20.
    unit.hp += kCardRules[kind].health_doses * kHealthDose[unit.kind()];
    if (kind == CardKind::kFirstStrike) unit.play_first_strike_card();
  }
}

}  // namespace

bool army_suits(const Game& game, Clan clan, CardKind kind) {
  const Globals& globals = game.globals;
  const Strength* strength = kCardRules[kind].strength;
  if (!strength) return true;
  const bool fortified_home = at_home(game, clan) && globals.watchtower + globals.gatewall > 0;
  if (kind == CardKind::kRangedCritical && fortified_home) return true;
  // For a health card, five slimes and four big ones weigh 5 + 4 * 8 = 37, which beats a rival's
  // 35. Against 0, one unit with a weight is enough.
  const int threshold = is_rival(clan) ? strength->rival_threshold : 0;
  return strength_of(globals.battle_counts[clan], strength->weights) > threshold;
}

bool used_up(const Game& game, Clan clan, CardKind kind) {
  return kCardRules[kind].once_per_battle() && card_in_play(game, clan, kind);
}

bool playable(const Game& game, Clan clan, CardKind kind) {
  return game.globals.cards[clan].counts[kind] > 0 && army_suits(game, clan, kind) &&
         !used_up(game, clan, kind);
}

bool play_card(Game& game, Clan clan, CardKind kind) {
  IconBar* bar = game.room.first<IconBar>();
  if (!bar || !playable(game, clan, kind)) return false;
  if (const std::optional<WaveKind> wave = kCardRules[kind].wave) show_wave(game, clan, *wave);
  apply_to_units(game, clan, kind);
  game.globals.cards[clan].add(kind, -1);
  if (kind == CardKind::kMagnet) {
    bar->add(game, game.room.create<CoinMagnet>({}));
  } else {
    bar->add(game, game.room.create<SlotIcon>({}, clan, kind));
  }
  return true;
}

}  // namespace oozeholm
