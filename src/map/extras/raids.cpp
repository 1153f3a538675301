#include "map/extras/raids.h"

#include "core/sounds.h"
#include "map/extras/balloon.h"
#include "map/extras/pace.h"

namespace oozeholm {
namespace {

struct Raid {
  int percent;  ///< Of the machine's charge.
  int zone;
  UnitCounts cargo;
};

// A wave is the rows of one percentage. Cargo: slimes, medium, heavy, spear, archer, slinger, big,
// and never a king.
// clang-format off
constexpr Raid kRaids[] = {
    { 5, 0, {{18,  0,  0,  0,  0,  8, 0, 0}}},
    {17, 3, {{20,  6,  0,  0,  0, 10, 0, 0}}},
    {29, 5, {{20, 12,  0,  0,  4,  8, 0, 0}}},
    {41, 1, {{24, 10,  0,  0,  0, 12, 0, 0}}},
    {41, 4, {{ 0, 18,  0,  6,  8,  0, 0, 0}}},
    {53, 2, {{22, 12,  4,  0,  0, 14, 0, 0}}},
    {53, 6, {{12, 16,  0,  8, 10,  0, 0, 0}}},
    {66, 0, {{18, 16,  8,  0, 12,  0, 0, 0}}},
    {66, 5, {{20, 12,  0,  8,  0, 14, 1, 0}}},
    {79, 3, {{20, 18, 10,  0, 14,  0, 0, 0}}},
    {79, 6, {{22, 14,  0, 10,  0, 16, 2, 0}}},
    {92, 1, {{36, 14,  0,  0,  0, 22, 1, 0}}},
    {92, 2, {{12, 20, 10, 12, 14,  0, 0, 0}}},
    {92, 4, {{14, 22, 14,  0, 18,  0, 2, 0}}},
};
// clang-format on

constexpr Cue kRaidHorns{sound_warhorns, 80, 0.4};

/// The wanted zone, or else the next one that no balloon is using. So there are never more
/// balloons than zones, and a save has room for them all.
LandingZone* free_zone(Game& game, int wanted) {
  for (int tried = 0; tried < LandingZone::kCount; ++tried) {
    for (LandingZone& zone : game.room.all<LandingZone>()) {
      if (zone.landingzone != (wanted + tried) % LandingZone::kCount) continue;
      const auto uses_it = [&](const Balloon& each) { return each.landingzone.get() == &zone; };
      if (!game.room.all<Balloon>().where(uses_it).any()) return &zone;
    }
  }
  return nullptr;
}

}  // namespace

void launch_raids(Game& game, int leveltimer) {
  bool launched = false;
  for (const Raid& raid : kRaids) {
    if (leveltimer != kChargeFrames * raid.percent / 100) continue;
    if (LandingZone* zone = free_zone(game, raid.zone)) {
      launch_balloon(game, *zone, raid.cargo);
      launched = true;
    }
  }
  if (launched) play(game, kRaidHorns);
}

}  // namespace oozeholm
