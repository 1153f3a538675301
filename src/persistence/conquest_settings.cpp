#include "persistence/conquest_settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/files.h"
#include "core/game.h"
#include "core/levels.h"

namespace oozeholm {
namespace {

constexpr int kFewestClans = 2;
constexpr int kMostClans = 4;
constexpr double kGreatestSeed = std::numeric_limits<std::uint32_t>::max();

/// Every key of the file, with the range of its values, in the order in which a new island writes
/// them.
struct SettingsKey {
  std::string_view section;
  std::string_view key;
  double low;
  double high;
};
constexpr SettingsKey kSize{"randomisland", "size", kSmallestIsland, kLargestIsland};
constexpr SettingsKey kClanCount{"randomfactions", "amount", kFewestClans, kMostClans};
constexpr SettingsKey kSeed{"worldseed", "seed", 0, kGreatestSeed};
constexpr SettingsKey kTreesWereCut{"deletetrees", "trees", 0, 1};
/// 1 on a new island, and 0 once the map has opened it.
constexpr SettingsKey kNewIsland{"newlevel", "level", 0, 1};
constexpr SettingsKey kWasEntered{"deleteexistingarmiesandbuildings", "exists", 0, 1};
constexpr SettingsKey kSettingsKeys[] = {kSize,         kClanCount, kSeed,
                                         kTreesWereCut, kNewIsland, kWasEntered};

int within_or(double value, int low, int high, int fallback) {
  return value >= low && value <= high ? static_cast<int>(value) : fallback;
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

ConquestSettings::ConquestSettings(Game& game) {
  Globals& globals = game.globals;
  Storage& storage = game.storage;
  bool damaged = false;
  const std::optional<IniFile> file = storage.open(kConquestSettingsFile, [&](const IniFile& read) {
    const Verdict verdict = judged(read);
    damaged = verdict != Verdict::kUse;
    return verdict;
  });
  // The player hears of a damaged file once it is known whether the island goes on.
  kept_ = storage.take_kept(kConquestSettingsFile);
  if (!file) {
    // The map turns each flag over at the first entry, and so knows every later one.
    globals.islandsize =
        within_or(globals.islandsize, kSmallestIsland, kLargestIsland, kSmallestIsland);
    globals.totalfactions = within_or(globals.totalfactions, kFewestClans, kMostClans, kMostClans);
    size_ = globals.islandsize;
    clans_ = globals.totalfactions;
    seed_ = game.random.seed();
    write(game);
    return;
  }
  file_ = *file;
  // A damaged file holds what its text leaves out, and is to be written back whatever it says.
  if (!damaged) on_disk_ = file_.to_text();
  globals.islandsize = within_or(file_.read(kSize.section, kSize.key, kSmallestIsland),
                                 kSmallestIsland, kLargestIsland, kSmallestIsland);
  globals.totalfactions = within_or(file_.read(kClanCount.section, kClanCount.key, kFewestClans),
                                    kFewestClans, kMostClans, kMostClans);
  size_ = globals.islandsize;
  clans_ = globals.totalfactions;
  const std::optional<double> seed = file_.number(kSeed.section, kSeed.key);
  seed_ = seed && *seed >= kSeed.low && *seed <= kSeed.high ? *seed : game.random.seed();
  trees_were_cut_ = file_.read(kTreesWereCut.section, kTreesWereCut.key, 1) == 1;
  is_new_ = file_.read(kNewIsland.section, kNewIsland.key, 1) == 1;
  was_entered_ = file_.read(kWasEntered.section, kWasEntered.key, 0) == 1;
  // A damaged file, now kept aside as it was, is written back whole, so that the next entry does
  // not find it damaged again.
  if (damaged) write(game);
}

void ConquestSettings::set(Game& game, Flag flag) {
  (flag == Flag::kTreesWereCut ? trees_were_cut_ : was_entered_) = true;
  write(game);
}

bool ConquestSettings::take_new_island_flag(Game& game) {
  const bool was_new = is_new_;
  is_new_ = false;
  write(game);
  return was_new;
}

void ConquestSettings::make_good(Game& game) {
  if (game.storage.write_failure(kConquestSettingsFile) ||
      !game.storage.as_last_seen(kConquestSettingsFile)) {
    write(game);
  }
}

void ConquestSettings::tell_of_damage(Game& game, bool continued) {
  if (kept_.empty()) return;
  const bool save_kept = !game.storage.take_kept(kConquestWorldFile).empty();
  SettingsLine line = kSettingsNewIslandLine;
  if (continued) line = kSettingsCopiedLine;
  if (save_kept) line = kSettingsLostIslandLine;
  game.notices.add_here(std::string(line.here), std::string(line.elsewhere));
  kept_.clear();
}

void ConquestSettings::write(Game& game) {
  file_.write(kSize.section, kSize.key, size_);
  file_.write(kClanCount.section, kClanCount.key, clans_);
  file_.write(kSeed.section, kSeed.key, seed_);
  file_.write(kTreesWereCut.section, kTreesWereCut.key, trees_were_cut_ ? 1 : 0);
  file_.write(kNewIsland.section, kNewIsland.key, is_new_ ? 1 : 0);
  file_.write(kWasEntered.section, kWasEntered.key, was_entered_ ? 1 : 0);
  Storage& storage = game.storage;
  std::string text = file_.to_text();
  if (text == on_disk_ && !storage.write_failure(kConquestSettingsFile) &&
      storage.as_last_seen(kConquestSettingsFile)) {
    return;
  }
  if (storage.save(kConquestSettingsFile, file_)) on_disk_ = std::move(text);
}

}  // namespace oozeholm
