// Gives each territory its town and plots, and decides what the grey clan has there.
#pragma once

#include <optional>

#include "generator/draft.h"
#include "generator/island_plan.h"

namespace oozeholm {

class Random;

/// Marks each centre and the ring around it. Nothing when a territory has no room for a town.
std::optional<std::vector<TownPlan>> settle_territories(Draft& draft, std::span<const Clan> owners,
                                                        Random& random);

}  // namespace oozeholm
