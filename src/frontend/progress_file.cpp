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

/// Each of the game's values that is there is asked for, so that one that is no number counts as
/// not understood. A key of another program is kept through every rewrite, and a file without a
/// key at all is what a reset leaves.
Verdict judged(const IniFile& file) {
  Progress unused;
  for_each_value(unused, [&](std::string_view section, std::string_view key, auto&) {
    static_cast<void>(file.number(section, key));
  });
  return file.understood() ? Verdict::kUse : Verdict::kUseAndCopy;
}

/// What can be read of it, so that a rewrite keeps the keys of others. What cannot is kept aside
/// first, as a copy.
IniFile progress_file(Storage& storage) {
  return storage.open(kProgressFile, judged).value_or(IniFile());
}

}  // namespace

void read_progress_file(Game& game) {
  const IniFile file = progress_file(game.storage);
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
  IniFile file = progress_file(game.storage);
  for_each_value(game.globals.progress, [&](std::string_view section, std::string_view key,
                                            int value) { file.write(section, key, value); });
  game.storage.save(kProgressFile, file);
}

void reset_progress(Game& game) {
  game.globals.progress = {};
  if (!game.storage.usable(kProgressFile)) return;
  IniFile file = progress_file(game.storage);
  for_each_value(game.globals.progress, [&](std::string_view section, std::string_view key, int) {
    file.erase(section, key);
  });
  game.storage.save(kProgressFile, file);
}

}  // namespace oozeholm
