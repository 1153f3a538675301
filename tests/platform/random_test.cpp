/*
 * Checks that Random draws evenly with both ends included, and that a seed alone fixes the
 * sequence.
 */
#include "platform/random.h"

#include <gmock/gmock.h>

#include <map>

namespace oozeholm {
namespace {

TEST(Random, DrawsIncludeBothEndsEvenly) {
  Random random(7);
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) ++seen[random.between(-2, 2)];
  ASSERT_EQ(seen.size(), 5U);
  EXPECT_EQ(seen.begin()->first, -2);
  for (const auto& [value, times] : seen) EXPECT_NEAR(times, 1000, 120) << value;
}

// Stored Conquest islands are nothing but a seed.
TEST(Random, ASeedKeepsItsSequenceForEver) {
  Random random(1);
  random.real(1);
  // A draw comes first to show that reseed wipes out what went before. The seed is above the
  // largest int, so it must stay unsigned.
  random.reseed(4000000000U);
  const std::vector draws{random.up_to(999), random.up_to(999), random.between(-500, 500)};
  EXPECT_THAT(draws, testing::ElementsAre(938, 17, -95));
  EXPECT_EQ(random.seed(), 4000000000U);
}

}  // namespace
}  // namespace oozeholm
