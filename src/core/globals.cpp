/*
 * Ties each global to a flat text name by handing it to `Fields`, with limits for some numbers.
 * `describe` goes through the single values itself and leaves the stars and the clans' values to
 * two helpers, which build their names in loops. The names come from level, goal and clan, so a
 * change to those loops or name patterns changes the names offered.
 */
#include "core/globals.h"

#include "platform/fields.h"

namespace oozeholm {
namespace {

// `uptolevel` runs to 7, one past the last level, for a finished campaign.
void describe_progress(Fields& fields, Progress& progress) {
  fields.add("uptolevel", progress.uptolevel, 1, kEveryLevelOpen);
  fields.add("level2tutorial", progress.level2tutorial);
  // The inner loop follows the goals written for the level: level 1 gives just `level1stars1`,
  // level 3 gives `level3stars1` to `level3stars3`, and the whole campaign 16 names.
  for (int level = 1; level <= kLastLevel; ++level) {
    for (int goal = 1; goal <= stars_offered(level); ++goal) {
      fields.add("level" + std::to_string(level) + "stars" + std::to_string(goal),
                 progress.star(level, goal));
    }
  }
}

void describe_clan(Fields& fields, Globals& globals, Clan clan) {
  describe_counts(fields, clan, globals.battle_counts[clan]);
  fields.add(with_clan_name("empty{}battlestats", clan), globals.emptybattlestats[clan]);
  // Grey has only its battle counts and its `emptybattlestats` flag described; what follows is for
  // the other clans.
  if (clan == Clan::kGrey) return;

  fields.add(with_clan_name("changeall{}", clan), globals.changeall[clan]);
  fields.add(with_clan_word("current{}armycount", clan), globals.currentarmycount[clan]);
  fields.add(with_clan_word("max{}armycount", clan), globals.maxarmycount[clan]);
  fields.add(with_clan_word("{}coins", clan), globals.coins[clan]);
  fields.add(with_clan_word("{}battlecards", clan), globals.cards[clan].total);
  for (const CardKind kind : kCardKinds) {
    // Without this test a clan would get a count for a card that it cannot hold.
    if (!can_hold(clan, kind)) continue;
    fields.add(with_clan_word(kCardCountNames[kind], clan), globals.cards[clan].counts[kind]);
  }
}

}  // namespace

void Globals::describe(Fields& fields) {
  fields.add("sound", sound);
  fields.add("music", music);
  describe_progress(fields, progress);

  // The lower limit is -1, for Conquest, so 0 for the menus lies within the range.
  fields.add("currentlevel", currentlevel, kConquestLevel, kLastLevel);
  fields.add("islandsize", islandsize);
  fields.add("totalfactions", totalfactions);
  fields.add("returningtomap", returningtomap);
  fields.add("returningtomenulevels", returningtomenulevels);

  fields.add("paused", paused, 0, 2);
  fields.add("dontdeselect", dontdeselect);
  fields.add("allselected", allselected);
  fields.add("battlespeechheard", battlespeechheard);
  fields.add("availableslimefood", availableslimefood);
  fields.add("availableslimeresources", availableslimeresources);
  fields.add("availablecoins", availablecoins);

  fields.add("watchtower", watchtower);
  fields.add("gatewall", gatewall);
  fields.add("winpoint", winpoint);
  fields.add("losepoint", losepoint);
  fields.add("kingretreated", kingretreated);
  fields.add("totalcoinsgathered", totalcoinsgathered);
  fields.add("totalenemieskilled", totalenemieskilled);
  for (const Clan clan : kClans) describe_clan(fields, *this, clan);
}

}  // namespace oozeholm
