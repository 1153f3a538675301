// The sections of both world saves, in the order in which they are written and restored.
#pragma once

#include "persistence/section.h"

namespace oozeholm {

/// These two are also read before the restore: for the cut trees, and to judge the file.
SectionFormat stump_format();
SectionFormat town_format();

/// For a campaign level or `kConquestLevel`.
std::vector<Section> section_table(int level);

}  // namespace oozeholm
