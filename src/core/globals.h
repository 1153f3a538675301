// The state that outlives a room. It is all that an island and a battle know of each other.
#pragma once

#include "core/card_kind.h"
#include "core/progress.h"
#include "core/unit_kind.h"

namespace oozeholm {

struct Globals {
  // ---- Settings and progress ----
  bool sound = true;
  bool music = true;
  Progress progress;

  // ---- Where the player is going ----
  int currentlevel = 0;                ///< 1 to 6, `kConquestLevel`, or 0 in the menus.
  int islandsize = 1;                  ///< Of a Conquest island: 1 (Tiny) to 4 (Large).
  int totalfactions = 2;               ///< Of a Conquest island: the rivals and the player.
  bool returningtomap = false;         ///< A battle has just been left.
  bool returningtomenulevels = false;  ///< An island is being left for the level select.

  // ---- The island in play ----
  int paused = 0;                  ///< 1 before play starts and after it ends, 2 without an island.
  bool dontdeselect = false;       ///< Taps on the map are ignored.
  bool allselected = false;        ///< Something on the map is selected.
  bool battlespeechheard = false;  ///< The tutorial's battle speech has been heard to its end.
  PerClan<int> currentarmycount;
  PerClan<int> maxarmycount;
  PerClan<int> coins;
  PerClan<CardStock> cards;
  /// What the selected barracks or archery range may spend.
  int availableslimefood = 0;
  int availableslimeresources = 0;
  int availablecoins = 0;

  // ---- Handed to a battle, and changed by it ----
  PerClan<UnitCounts> battle_counts;  ///< All 0 for a clan that takes no part.
  int watchtower = 0;                 ///< Of the defended home: 0 to 2.
  int gatewall = 0;                   ///< Of the defended home: 0 or 1.
  int winpoint = 0;                   ///< Enemy kings that have fallen.
  int losepoint = 0;                  ///< Kings of the player that have fallen.
  bool kingretreated = false;         ///< The player's king has left a battle through its menu.
  PerClan<bool> changeall;            ///< The clan's king has fallen.
  PerClan<bool> emptybattlestats;     ///< The clan has no unit left from the last battle.
  int totalcoinsgathered = 0;         ///< A goal of level 3.
  int totalenemieskilled = 0;         ///< A goal of level 4.

  /// Offers every global under its flat name.
  void describe(Fields& fields);
};

}  // namespace oozeholm
