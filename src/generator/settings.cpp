#include "generator/settings.h"

#include "core/files.h"
#include "core/game.h"
#include "generator/layout.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

constexpr int kFewestClans = 2;
constexpr int kMostClans = 4;

int within_or(double value, int low, int high, int fallback) {
  return value >= low && value <= high ? static_cast<int>(value) : fallback;
}

void adopt(Globals& globals, double size, double clans) {
  globals.islandsize = within_or(size, kSmallestIsland, kLargestIsland, kSmallestIsland);
  globals.totalfactions = within_or(clans, kFewestClans, kMostClans, kMostClans);
}

void store(Game& game) {
  IniFile file;
  file.write("randomisland", "size", game.globals.islandsize);
  file.write("randomfactions", "amount", game.globals.totalfactions);
  file.write("worldseed", "seed", game.random.seed());
  // The map turns each of these over at the first entry, and so knows every later one.
  file.write("deletetrees", "trees", 0);
  file.write("newlevel", "level", 1);
  file.write("deleteexistingarmiesandbuildings", "exists", 0);
  game.storage.save(kConquestSettingsFile, file);
}

}  // namespace

void load_or_store_conquest_settings(Game& game) {
  Globals& globals = game.globals;
  if (game.storage.exists(kConquestSettingsFile)) {
    const IniFile file = game.storage.load(kConquestSettingsFile);
    adopt(globals, file.read("randomisland", "size", kSmallestIsland),
          file.read("randomfactions", "amount", kFewestClans));
  } else {
    adopt(globals, globals.islandsize, globals.totalfactions);
    store(game);
  }
}

}  // namespace oozeholm
