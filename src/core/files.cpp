/*
 * Reads the saved campaign level, and words the line that tells the player what became of a file
 * that was kept aside.
 */
#include "core/files.h"

#include <cctype>

#include "core/levels.h"
#include "platform/ini_file.h"

namespace oozeholm {

std::optional<int> saved_campaign_level(const IniFile& file) {
  const std::optional<double> level = file.number(kSavedLevelSection, kSavedLevelKey);
  // Only an exact match counts, so a missing, fractional or out-of-range number gives no level,
  // and nothing has to be rounded or cast.
  for (int saved = kTutorialLevel + 1; saved <= kLastLevel; ++saved) {
    if (level == saved) return saved;
  }
  return std::nullopt;
}

namespace {

/// The words for what the file holds, to begin a sentence.
std::string what_it_holds_first(std::string_view file) {
  std::string words(what_it_holds(file));
  // toupper is undefined for negative values, which a plain char can hold.
  words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
  return words;
}

/// The line that names the copy, where it fits; else one that does not.
std::string fitting(std::string named, std::string plain) {
  // The length is counted in bytes, and the plain line is not measured.
  return named.size() <= kLongestFileLine ? named : plain;
}

}  // namespace

std::string kept_aside_line(const KeptFile& kept) {
  const std::string what(what_it_holds(kept.name));
  switch (kept.how) {
    case Keeping::kCopied:
      return fitting("Part of " + what + " could not be read; copied to " + kept.copy + ".",
                     "Part of " + what + " could not be read; a copy is kept.");
    case Keeping::kChanged:
      return fitting("Another program changed " + what + "; it is kept as " + kept.copy + ".",
                     "Another program changed " + what + "; it was kept aside.");
    // Leaves the switch for the wording below, which puts the file first and so needs a capital.
    case Keeping::kRefused:
      break;
  }
  const std::string first = what_it_holds_first(kept.name);
  return fitting(first + " could not be read and was kept as " + kept.copy + ".",
                 first + " could not be read and was kept aside.");
}

}  // namespace oozeholm
