// The sections of both world saves, in the order in which they are written and restored.
#pragma once

#include "persistence/section.h"

namespace oozeholm {

/// These are also read apart from the restore: for the cut trees, to judge the file, and to clear
/// the island for it.
SectionFormat stump_format();
SectionFormat camp_format();
SectionFormat town_format();

/// For a campaign level or `kConquestLevel`.
std::vector<Section> section_table(int level);

}  // namespace oozeholm
