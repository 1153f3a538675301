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

/// With every key that a new island writes into it: those of `kSettingsKeys`, in their order.
void store(Game& game, IniFile file, double trees, double level, double exists) {
  file.write("randomisland", "size", game.globals.islandsize);
  file.write("randomfactions", "amount", game.globals.totalfactions);
  file.write("worldseed", "seed", game.random.seed());
  file.write("deletetrees", "trees", trees);
  file.write("newlevel", "level", level);
  file.write("deleteexistingarmiesandbuildings", "exists", exists);
  game.storage.save(kConquestSettingsFile, file);
}

/// Whether the file holds every key that a new island writes into it, each a number within its
/// range, and nothing that the game could not read. A key of another program may stand beside
/// them.
Verdict judged(const IniFile& file) {
  const bool whole = std::ranges::all_of(kSettingsKeys, [&](const SettingsKey& each) {
    const std::optional<double> value = file.number(each.section, each.key);
    return value && *value >= each.low && *value <= each.high;
  });
  return whole && file.understood() ? Verdict::kUse : Verdict::kUseAndCopy;
}

}  // namespace

void load_or_store_conquest_settings(Game& game) {
  Globals& globals = game.globals;
  bool damaged = false;
  // The save goes along with damaged settings that are kept aside, so that it is found beside the
  // seed that made its land.
  const std::optional<IniFile> file = game.storage.open(
      kConquestSettingsFile,
      [&](const IniFile& read) {
        const Verdict verdict = judged(read);
        damaged = verdict != Verdict::kUse;
        return verdict;
      },
      kConquestWorldFile);
  if (!file) {
    // The map turns each flag over at the first entry, and so knows every later one.
    adopt(globals, globals.islandsize, globals.totalfactions);
    store(game, {}, 0, 1, 0);
    return;
  }
  adopt(globals, file->read("randomisland", "size", kSmallestIsland),
        file->read("randomfactions", "amount", kFewestClans));
  // A damaged file, now kept aside as it was, is written back whole, each value as it was read,
  // so that the next entry does not find it damaged again.
  if (damaged) {
    store(game, *file, file->read("deletetrees", "trees", 1), file->read("newlevel", "level", 1),
          file->read("deleteexistingarmiesandbuildings", "exists", 0));
  }
}

}  // namespace oozeholm
