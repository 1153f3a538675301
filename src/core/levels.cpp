/*
 * Takes the first so many rivals: none on level 1, two on level 4, and the full list outside the
 * campaign.
 */
#include "core/levels.h"

namespace oozeholm {
namespace {

constexpr PerLevel<std::size_t> kRivalsOnLevel{{0, 1, 1, 2, 3, 3}};

}  // namespace

std::span<const Clan> rival_clans_on(int level) {
  const std::size_t rivals = is_campaign_level(level) ? kRivalsOnLevel[level] : kRivalClans.size();
  return std::span(kRivalClans).first(rivals);
}

}  // namespace oozeholm
