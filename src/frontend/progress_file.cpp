#include "frontend/progress_file.h"

#include "core/files.h"
#include "core/game.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

/// Calls `visit(section, key, value)` for each of the eighteen values, in the file's order.
void for_each_value(Progress& progress, auto visit) {
  visit("uptolevel", "level", progress.uptolevel);
  for (int level = 1; level <= kLastLevel; ++level) {
    const std::string stem = "level" + std::to_string(level);
    for (int goal = 1; goal <= stars_offered(level); ++goal) {
      const std::string number = std::to_string(goal);
      visit(stem + "stars" + number, stem + "s" + number, progress.star(level, goal));
    }
    if (level == 2) visit("level2tutorial", "level2t", progress.level2tutorial);
  }
}

/// The file is the game's own only if it holds some of its keys and every one that it holds is a
/// number. One without a key at all is what a reset leaves.
bool usable(const IniFile& file) {
  Progress unused;
  bool known = false;
  bool readable = true;
  for_each_value(unused, [&](std::string_view section, std::string_view key, auto&) {
    if (!file.has(section, key)) return;
    known = true;
    readable = readable && file.number(section, key);
  });
  return file.empty() || (known && readable);
}

/// Rather than be rewritten with less progress than it holds.
IniFile usable_progress_file(Storage& storage) {
  IniFile file = storage.load(kProgressFile);
  if (!storage.oversized(kProgressFile) && usable(file)) return file;
  storage.set_aside(kProgressFile);
  return {};
}

}  // namespace

void read_progress_file(Game& game) {
  const IniFile file = usable_progress_file(game.storage);
  Progress progress;
  for_each_value(progress, [&]<class T>(std::string_view section, std::string_view key, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = file.read(section, key, value) != 0;
    } else {
      value = file.read_int(section, key, value, 1, kEveryLevelOpen);
    }
  });
  if (progress.uptolevel > 1 && !progress.level2tutorial) progress.uptolevel = kEveryLevelOpen;
  game.globals.progress = progress;
}

void write_progress_file(Game& game) {
  IniFile file = usable_progress_file(game.storage);
  for_each_value(game.globals.progress, [&](std::string_view section, std::string_view key,
                                            int value) { file.write(section, key, value); });
  game.storage.save(kProgressFile, file);
}

void reset_progress(Game& game) {
  game.globals.progress = {};
  if (!game.storage.exists(kProgressFile)) return;
  IniFile file = usable_progress_file(game.storage);
  for_each_value(game.globals.progress, [&](std::string_view section, std::string_view key, int) {
    file.erase(section, key);
  });
  game.storage.save(kProgressFile, file);
}

}  // namespace oozeholm
