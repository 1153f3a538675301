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

}  // namespace
}  // namespace oozeholm
