// Reads the text in which a campaign island is written. assets/islands/README.md describes it.
#pragma once

#include "islands/island_records.h"

namespace oozeholm {

/// Throws an error that names the line when the text is faulty.
IslandRecords read_island(std::string_view text);

}  // namespace oozeholm
