/*
 * Lays out the single record of points, coins, goal counters and cards, whose length depends on
 * the level. One list of calls serves to measure the width on blank objects, to save, and to
 * restore into the live globals. After a restore, the settling step works out the card totals and
 * army counts anew, so the armies have to be on the island already.
 */
#include "persistence/records/level_block.h"

#include <numeric>
#include <span>

#include "core/game.h"
#include "core/levels.h"
#include "towns/army.h"

namespace oozeholm {
namespace {

constexpr int kMostCardsOfAKind = 9999;

constexpr std::array kClansWithCoins{Clan::kGreen, Clan::kRed, Clan::kBlue, Clan::kYellow};

/// The player and the level's rivals. A Conquest island stores all four, however many play on it.
std::span<const Clan> clans_stored_on(int level) {
  // The slice starts with green, the player: one rival gives green and red, three give all four.
  return std::span(kClansWithCoins).first(1 + rival_clans_on(level).size());
}

// A level without a case adds no goal fields, so its cards follow the coins directly.
void goal_fields(Record& record, int level, Globals& globals, GoalCounters& goals) {
  switch (level) {
    case 2:
      record.count(goals.totalresourcesgathered);
      return record.count(goals.totalgreycamps);
    case 3:
      record.count(globals.totalcoinsgathered);
      record.count(goals.kingbattles);
      return record.count(goals.specialbuilding);
    case 4:
      record.count(globals.totalenemieskilled);
      return record.count(goals.totalcardsgathered);
    case 5:
      record.count(goals.totalunits);
      return record.count(goals.totalguardedtowns);
    case 6:
      record.count(goals.totalbattleswon);
      return record.count(goals.upgradedworkers);
  }
}

void card_fields(Record& record, Clan clan, CardStock& cards) {
  record.write_only(cards.total);
  for (const CardKind kind : kCardKinds) {
    // A kind that the clan cannot hold takes no field at all, so a change to can_hold moves the
    // fields after it.
    if (can_hold(clan, kind)) record.count(cards.counts[kind], kMostCardsOfAKind);
  }
}

/// In the order of the file. The same calls write the block, read it and measure it.
void block_fields(Record& record, int level, Globals& globals, int& speechturn,
                  GoalCounters& goals) {
  const std::span<const Clan> clans = clans_stored_on(level);
  record.count(speechturn);
  record.count(globals.winpoint);
  record.count(globals.losepoint);
  for (const Clan clan : clans) record.count(globals.coins[clan]);
  goal_fields(record, level, globals, goals);
  for (const Clan clan : clans) card_fields(record, clan, globals.cards[clan]);
}

}  // namespace

std::size_t level_block_width(int level) {
  // The empty record collects the values of the same calls that save the block, so the width
  // follows a change to block_fields by itself.
  Record record;
  Globals globals;
  int speechturn = 0;
  GoalCounters goals;
  block_fields(record, level, globals, speechturn, goals);
  return record.values().size();
}

void level_block_fields(Game& game, Record& record, MapController& map) {
  block_fields(record, game.globals.currentlevel, game.globals, map.speechturn, map.goals);
}

void settle_level_block(Game& game, MapController&, const Record&) {
  Globals& globals = game.globals;
  for (const Clan clan : clans_stored_on(globals.currentlevel)) {
    CardStock& cards = globals.cards[clan];
    // Counts of 2, 0 and 3 give a total of 5, whatever total the record held.
    cards.total = std::reduce(cards.counts.begin(), cards.counts.end());
    globals.currentarmycount[clan] =
        game.room.all<Army>(clan).where([](const Army& army) { return army.on_island(); }).count();
  }
}

}  // namespace oozeholm
