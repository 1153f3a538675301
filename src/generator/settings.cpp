#include "generator/settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

/// Every key that `store` writes, with the range of its values.
struct SettingsKey {
  std::string_view section;
  std::string_view key;
  double low;
  double high;
};
constexpr SettingsKey kSettingsKeys[] = {
    {"randomisland", "size", kSmallestIsland, kLargestIsland},
    {"randomfactions", "amount", kFewestClans, kMostClans},
    {"worldseed", "seed", 0, std::numeric_limits<std::uint32_t>::max()},
    {"deletetrees", "trees", 0, 1},
    {"newlevel", "level", 0, 1},
    {"deleteexistingarmiesandbuildings", "exists", 0, 1},
};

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

/// Whether the file holds every key that a new island writes into it, each a number within its
/// range.
bool usable(const Storage& storage) {
  const IniFile file = storage.load(kConquestSettingsFile);
  return !storage.oversized(kConquestSettingsFile) &&
         std::ranges::all_of(kSettingsKeys, [&](const SettingsKey& each) {
           const std::optional<double> value = file.number(each.section, each.key);
           return value && *value >= each.low && *value <= each.high;
         });
}

}  // namespace

void load_or_store_conquest_settings(Game& game) {
  Globals& globals = game.globals;
  if (game.storage.exists(kConquestSettingsFile)) {
    // The map writes its flags into the file at every entry. A damaged one is still read, with
    // defaults for what cannot be, but first it is kept as it was.
    if (!usable(game.storage)) game.storage.copy_aside(kConquestSettingsFile);
    const IniFile file = game.storage.load(kConquestSettingsFile);
    adopt(globals, file.read("randomisland", "size", kSmallestIsland),
          file.read("randomfactions", "amount", kFewestClans));
  } else {
    adopt(globals, globals.islandsize, globals.totalfactions);
    store(game);
  }
}

}  // namespace oozeholm
