/*
 * Draws the clans that take part, then a territory for each, green first. Grey marks a territory
 * that is still free.
 */
#include "generator/owners.h"

#include "platform/random.h"

namespace oozeholm {
namespace {

using enum Clan;

constexpr std::array<std::array<Clan, 2>, 3> kRivalPairs{
    {{kRed, kBlue}, {kBlue, kYellow}, {kRed, kYellow}}};

std::vector<Clan> choose_clans(int totalfactions, Random& random) {
  if (totalfactions == 2) return {kGreen, random.pick(kRivalClans)};
  if (totalfactions == 3) {
    const auto [one, other] = random.pick(kRivalPairs);
    return {kGreen, one, other};
  }
  return {kGreen, kRed, kBlue, kYellow};
}

}  // namespace

std::vector<Clan> choose_owners(int territories, int totalfactions, Random& random) {
  const std::vector<Clan> clans = choose_clans(totalfactions, random);
  std::vector<Clan> owners(static_cast<std::size_t>(territories), kGrey);

  // A duel on the smallest island starts from opposite corners.
  if (territories == 4 && clans.size() == 2) {
    // Counts from the front for green and from the back for its rival: 1 gives them territories 2
    // and 3.
    const int corner = random.up_to(territories - 1);
    owners.begin()[corner] = clans.front();
    owners.rbegin()[corner] = clans.back();
    return owners;
  }

  for (const Clan clan : clans) {
    // Draws again until it hits a grey one, so there must be at least as many territories as
    // clans.
    Clan* owner = &random.pick(owners);
    while (*owner != kGrey) owner = &random.pick(owners);
    *owner = clan;
  }
  return owners;
}

}  // namespace oozeholm
