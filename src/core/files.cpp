#include "core/files.h"

#include "core/levels.h"
#include "platform/ini_file.h"

namespace oozeholm {

std::optional<int> saved_campaign_level(const IniFile& file) {
  const std::optional<double> level = file.number(kSavedLevelSection, kSavedLevelKey);
  for (int saved = kTutorialLevel + 1; saved <= kLastLevel; ++saved) {
    if (level == saved) return saved;
  }
  return std::nullopt;
}

}  // namespace oozeholm
