#include "islands/campaign.h"

#include <cstdint>

#include "islands/furnish.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

/// Saved games find trees by their place, so this must never change.
constexpr std::uint32_t kPaintingSeed = 1;

struct IslandFile {
  int level;
  std::string_view text;
};
constexpr IslandFile kIslandFiles[]{
#include "island_files.inc"
};

}  // namespace

std::string_view island_text(int level) {
  for (const IslandFile& file : kIslandFiles) {
    if (file.level == level) return file.text;
  }
  return {};
}

void furnish_campaign_island(Game& game, const IslandRecords& island) {
  Random painting(kPaintingSeed);
  furnish_island(game, island, painting);
}

}  // namespace oozeholm
